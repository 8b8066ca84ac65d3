#include <cstdint>
#include <new>

#include "exception.h"
#include "pixel_decoders.h"

namespace melorin::bmp {

namespace {

std::size_t PixelCount(std::int32_t width, std::int32_t height, const PixelBudget& budget) {
  const std::uint64_t pixels =
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  if (width > budget.maxSide || height > budget.maxSide || pixels > budget.maxPixels) {
    throw OutOfMemoryError();
  }
  return static_cast<std::size_t>(pixels);
}

}  // namespace

std::vector<std::uint32_t> ReservePixels(std::int32_t width, std::int32_t height,
                                         const PixelBudget& budget) {
  std::vector<std::uint32_t> pixels;
  try {
    pixels.reserve(PixelCount(width, height, budget));
  } catch (const std::bad_alloc&) {
    throw OutOfMemoryError();
  }
  return pixels;
}

std::vector<std::uint32_t> FilledPixels(std::int32_t width, std::int32_t height,
                                        std::uint32_t colour, const PixelBudget& budget) {
  std::vector<std::uint32_t> pixels = ReservePixels(width, height, budget);
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
  return pixels;
}

}  // namespace melorin::bmp
