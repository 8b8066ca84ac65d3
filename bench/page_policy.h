#pragma once

// The two ways the benchmark lets memory be paged, each the same for every reader and for the
// bound, since a decoder's output is fresh memory and its page faults are part of its cost:
// - small: 4 KiB pages only; transparent huge pages are off for the whole process;
// - huge: transparent huge pages, which malloc asks the kernel for on every large block.

#include <cstddef>
#include <string>

namespace melorin::bench {

enum class PagePolicy { kSmall, kHuge };

inline constexpr PagePolicy kPagePolicies[] = {PagePolicy::kSmall, PagePolicy::kHuge};

// "4k" or "huge", as in the benchmarks' names.
const char* PolicyName(PagePolicy policy);

// glibc reads its tunables only when a program starts: restarts the program with malloc's
// huge-page advice turned on (glibc.malloc.hugetlb=1) unless it already is. Returns only when
// it was on already, or when the restart failed.
void RestartWithHugePageMalloc(char** argv);

// Blocks from this size up that malloc maps afresh from the kernel, and unmaps when freed.
inline constexpr std::size_t kFreshBlockBytes = 128 * 1024;

// glibc's own threshold starts there but grows, up to 32 MiB, each time such a block is freed,
// after which smaller pictures would reuse memory already paged in. Keeps it where it starts,
// so that every decoded picture is fresh memory at any size, for every reader alike.
void FixFreshBlocks();

// Puts the whole process under the policy, for every allocation touched from now on.
void ApplyPolicy(PagePolicy policy);

// What the policy gives a fresh block from malloc of the size of one decoded picture: how many
// of its bytes the kernel placed in huge pages, read from /proc/self/smaps.
std::string ProbePolicy(PagePolicy policy, std::size_t bytes);

}  // namespace melorin::bench
