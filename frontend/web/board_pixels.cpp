#include "board_pixels.h"

#include <cstddef>

#include "page.h"

namespace melorin {

namespace {

// 0xAARRGGBB as the word whose little-endian bytes are R, G, B and an opaque A.
constexpr std::uint32_t Rgba(std::uint32_t pixel) {
  return 0xFF000000 | (pixel & 0x0000FF00) | ((pixel >> 16) & 0xFF) | ((pixel & 0xFF) << 16);
}

}  // namespace

void BoardPixels::Resize(std::int32_t width, std::int32_t height) {
  width_ = width;
  height_ = height;
  rgba_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
               Rgba(kBackground));
}

std::uint32_t* BoardPixels::At(std::int32_t x, std::int32_t y) {
  return rgba_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x);
}

void BoardPixels::FillBackground(const TRect& rect) {
  const TRect area = rect.Intersect(Bounds());
  for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
    std::fill_n(At(area.Left, y), area.Width(), Rgba(kBackground));
  }
}

void BoardPixels::DrawImage(const bmp::Image& image, const TRect& source, std::int32_t x,
                            std::int32_t y) {
  const TRect target = source.Offset(x - source.Left, y - source.Top).Intersect(Bounds());
  if (target.IsEmpty()) return;
  for (std::int32_t row = target.Top; row < target.Bottom; ++row) {
    const std::uint32_t* in = image.Row(row - y + source.Top) + (target.Left - x + source.Left);
    std::transform(in, in + target.Width(), At(target.Left, row), Rgba);
  }
}

void BoardPixels::Put(const TRect& rect) const {
  const TRect area = rect.Intersect(Bounds());
  if (area.IsEmpty()) return;
  page_put_board(reinterpret_cast<const std::uint8_t*>(rgba_.data()), width_, height_, area.Left,
                 area.Top, area.Width(), area.Height());
}

}  // namespace melorin
