#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace melorin {

// The board as the page shows it: the client area's pixels in the canvas's byte order R, G, B, A,
// painted by the controls rectangle by rectangle and put on the canvas rectangle by rectangle.
// WebAssembly is little-endian, so each pixel is the word 0xAABBGGRR.
class BoardPixels final : public Canvas {
 public:
  // The window's background, the page's (melorin.css).
  static constexpr std::uint32_t kBackground = 0xFF000000 | MELORIN_BUTTON_FACE;

  void Resize(std::int32_t width, std::int32_t height);
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  TRect Bounds() const { return {0, 0, width_, height_}; }

  void FillBackground(const TRect& rect) override;
  void DrawImage(const bmp::Image& image, const TRect& source, std::int32_t x,
                 std::int32_t y) override;

  // Puts rect, clipped to the board, on the page's canvas.
  void Put(const TRect& rect) const;

 private:
  std::uint32_t* At(std::int32_t x, std::int32_t y);

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<std::uint32_t> rgba_;
};

}  // namespace melorin
