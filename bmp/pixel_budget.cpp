#include "pixel_budget.h"

#include <sys/mman.h>

#include <cerrno>
#include <cstdint>
#include <new>

#include "exception.h"

namespace melorin::bmp {

namespace {

std::size_t PixelCount(std::int32_t width, std::int32_t height, const PixelBudget& budget) {
  const std::uint64_t pixels =
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  if (width > budget.maxSide || height > budget.maxSide || pixels > budget.maxPixels) {
    throw SystemError(ENOMEM);
  }
  return static_cast<std::size_t>(pixels);
}

// A large picture takes thousands of page faults when first written, which cost more than the
// decoding itself; asking for huge pages cuts them by a factor of 512 where the kernel offers
// them only on request. Advice only: refusal changes nothing.
void AdviseHugePages(const std::uint32_t* pixels, std::size_t count) {
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(pixels);
  const std::uintptr_t end = begin + count * sizeof(std::uint32_t);
  const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = end & ~(kHugePage - 1);
  if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace

std::vector<std::uint32_t> ReservePixels(std::int32_t width, std::int32_t height,
                                         const PixelBudget& budget) {
  std::vector<std::uint32_t> pixels;
  try {
    pixels.reserve(PixelCount(width, height, budget));
  } catch (const std::bad_alloc&) {
    throw SystemError(ENOMEM);
  }
  AdviseHugePages(pixels.data(), pixels.capacity());
  return pixels;
}

std::vector<std::uint32_t> FilledPixels(std::int32_t width, std::int32_t height,
                                        std::uint32_t colour, const PixelBudget& budget) {
  std::vector<std::uint32_t> pixels = ReservePixels(width, height, budget);
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
  return pixels;
}

}  // namespace melorin::bmp
