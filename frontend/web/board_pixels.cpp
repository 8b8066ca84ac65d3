#include "board_pixels.h"

#include <algorithm>
#include <cstddef>

#include "page.h"

namespace melorin {

namespace {

// 0xAARRGGBB as the bytes R, G, B, A.
void StoreRgba(std::uint32_t pixel, std::uint8_t* out) {
  out[0] = static_cast<std::uint8_t>(pixel >> 16);
  out[1] = static_cast<std::uint8_t>(pixel >> 8);
  out[2] = static_cast<std::uint8_t>(pixel);
  out[3] = 0xFF;
}

}  // namespace

void BoardPixels::Resize(std::int32_t width, std::int32_t height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  rgba_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  FillBackground(Bounds());
}

std::uint8_t* BoardPixels::At(std::int32_t x, std::int32_t y) {
  return rgba_.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(x)) *
                            4;
}

void BoardPixels::FillBackground(const TRect& rect) {
  const TRect area = rect.Intersect(Bounds());
  for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
    std::uint8_t* out = At(area.Left, y);
    for (std::int32_t x = area.Left; x < area.Right; ++x, out += 4) StoreRgba(kBackground, out);
  }
}

void BoardPixels::DrawImage(const bmp::Image& image, const TRect& source, std::int32_t x,
                            std::int32_t y) {
  const TRect target = source.Offset(x - source.Left, y - source.Top).Intersect(Bounds());
  for (std::int32_t row = target.Top; row < target.Bottom; ++row) {
    std::uint8_t* out = At(target.Left, row);
    for (std::int32_t column = target.Left; column < target.Right; ++column, out += 4) {
      StoreRgba(image.At(column - x + source.Left, row - y + source.Top), out);
    }
  }
}

void BoardPixels::Put(const TRect& rect) const {
  const TRect area = rect.Intersect(Bounds());
  if (area.IsEmpty()) return;
  melorin_put_board(rgba_.data(), width_, height_, area.Left, area.Top, area.Width(),
                    area.Height());
}

}  // namespace melorin
