#pragma once

// The two ways the benchmark lets memory be paged, each the same for every reader and for the
// bound, since a decoder's output is fresh memory and its page faults are part of its cost:
// - small: 4 KiB pages only; transparent huge pages are off for the whole process;
// - huge: transparent huge pages, which malloc asks the kernel for on every large block when
//   glibc.malloc.hugetlb=1 is among the GLIBC_TUNABLES it started with (tools/bench.sh sets
//   it, with an mmap threshold that keeps every decoded picture fresh memory at any size).

#include <cstddef>
#include <string>

namespace melorin::bench {

enum class PagePolicy { kSmall, kHuge };

inline constexpr PagePolicy kPagePolicies[] = {PagePolicy::kSmall, PagePolicy::kHuge};

// "4k" or "huge", as in the benchmarks' names.
const char* PolicyName(PagePolicy policy);

// Puts the whole process under the policy, for every allocation touched from now on.
void ApplyPolicy(PagePolicy policy);

// What the policy gives a fresh block from malloc of the size of one decoded picture: how many
// of its bytes the kernel placed in huge pages, read from /proc/self/smaps_rollup.
std::string ProbePolicy(PagePolicy policy, std::size_t bytes);

}  // namespace melorin::bench
