#include "pixel_budget.h"

#include <cerrno>
#include <new>

#include "exception.h"

namespace melorin::bmp {

namespace {

std::size_t PixelCount(std::int32_t width, std::int32_t height) {
  RequireWithinBudget(width, height);
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

void RequireWithinBudget(std::int32_t width, std::int32_t height) {
  const std::uint64_t pixels =
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  if (width > kMaxSide || height > kMaxSide || pixels > kMaxPixels) throw SystemError(ENOMEM);
}

std::vector<std::uint32_t> ReservePixels(std::int32_t width, std::int32_t height) {
  std::vector<std::uint32_t> pixels;
  try {
    pixels.reserve(PixelCount(width, height));
  } catch (const std::bad_alloc&) {
    throw SystemError(ENOMEM);
  }
  return pixels;
}

std::vector<std::uint32_t> FilledPixels(std::int32_t width, std::int32_t height,
                                        std::uint32_t colour) {
  try {
    return std::vector<std::uint32_t>(PixelCount(width, height), colour);
  } catch (const std::bad_alloc&) {
    throw SystemError(ENOMEM);
  }
}

}  // namespace melorin::bmp
