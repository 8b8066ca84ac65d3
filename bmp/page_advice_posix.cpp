#include <sys/mman.h>

#include <cstdint>

#include "page_advice.h"

namespace melorin::bmp {

// A large picture takes thousands of page faults when first written, which cost more than the
// decoding itself; asking for huge pages cuts them by a factor of 512 where the kernel offers
// them only on request.
void AdviseLargePages(void* begin, std::size_t bytes) {
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto from = reinterpret_cast<std::uintptr_t>(begin);
  const std::uintptr_t to = from + bytes;
  const std::uintptr_t first = (from + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = to & ~(kHugePage - 1);
  if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace melorin::bmp
