#pragma once

#include <windows.h>

#include "canvas.h"

namespace melorin {

// Draws the window's controls on a GDI device context, in client coordinates.
class GdiCanvas final : public Canvas {
 public:
  GdiCanvas(HDC dc, HBRUSH background) : dc_(dc), background_(background) {}

  void FillBackground(const TRect& rect) override;
  // Straight from the decoded pixels: their rows, top first, of 0xFFRRGGBB are a top-down
  // 32-bit DIB as they stand.
  void DrawImage(const bmp::Image& image, const TRect& source, std::int32_t x,
                 std::int32_t y) override;

 private:
  HDC dc_;
  HBRUSH background_;
};

}  // namespace melorin
