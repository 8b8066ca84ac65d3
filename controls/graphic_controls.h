#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "card_control.h"
#include "close_image.h"
#include "geometry.h"

namespace melorin {

class Canvas;
class WindowSurface;

// A window's graphic controls, in the order they were placed on it: each lies
// above every one placed before. The window paints them and hands them its
// presses through this list.
class GraphicControls {
 public:
  explicit GraphicControls(WindowSurface& surface) : surface_(surface) {}

  // A new control, visible, without picture or handler, placed above all others.
  TCloseImage& Place();

  // The background, then every visible control that meets dirty, bottom to top.
  void Paint(Canvas& canvas, const TRect& dirty) const;

  // The topmost visible control under the point, or none.
  TCloseImage* ControlAt(std::int32_t x, std::int32_t y) const;

  // A press at a point of the client area. While the left button is held, the
  // control it was pressed on keeps the mouse: other buttons' presses go to it
  // wherever the pointer is, and none at all when the press missed every control.
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y);
  void MouseUp(TMouseButton button);
  // The window lost the mouse (a modal box took it, say): presses go by position again.
  void CancelCapture();

  const std::vector<std::unique_ptr<TCloseImage>>& Controls() const { return controls_; }

 private:
  WindowSurface& surface_;
  std::vector<std::unique_ptr<TCloseImage>> controls_;
  bool captured_ = false;
  TCloseImage* captureControl_ = nullptr;
};

}  // namespace melorin
