#pragma once

#include <windows.h>

#include "geometry.h"

namespace melorin {

// One WM_PAINT of a window, drawn into a bitmap of the rectangle to paint and copied onto the
// window in one stroke, so that no pixel on the screen passes through the background on its
// way to a card's picture. Without the memory for the bitmap it draws on the window itself.
class BufferedPaint {
 public:
  explicit BufferedPaint(HWND window);
  ~BufferedPaint();
  BufferedPaint(const BufferedPaint&) = delete;
  BufferedPaint& operator=(const BufferedPaint&) = delete;

  // What needs painting, in client coordinates: the bounds of the invalidated area, outside
  // of which nothing drawn reaches the window.
  TRect Area() const;
  // Where to draw, in client coordinates.
  HDC Dc() const { return buffer_ != nullptr ? memory_ : paint_.hdc; }
  // Copies what was drawn onto the window.
  void Present();

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC memory_ = nullptr;
  HBITMAP buffer_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
};

}  // namespace melorin
