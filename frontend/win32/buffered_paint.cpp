#include "buffered_paint.h"

namespace melorin {

BufferedPaint::BufferedPaint(HWND window) : window_(window) {
  BeginPaint(window_, &paint_);
  const RECT& area = paint_.rcPaint;
  if (IsRectEmpty(&area)) return;
  memory_ = CreateCompatibleDC(paint_.hdc);
  if (memory_ == nullptr) return;
  buffer_ = CreateCompatibleBitmap(paint_.hdc, area.right - area.left, area.bottom - area.top);
  if (buffer_ == nullptr) return;
  previousBitmap_ = SelectObject(memory_, buffer_);
  // The bitmap's top-left pixel is the area's: drawing keeps to client coordinates.
  SetViewportOrgEx(memory_, -area.left, -area.top, nullptr);
}

BufferedPaint::~BufferedPaint() {
  if (previousBitmap_ != nullptr) SelectObject(memory_, previousBitmap_);
  if (buffer_ != nullptr) DeleteObject(buffer_);
  if (memory_ != nullptr) DeleteDC(memory_);
  EndPaint(window_, &paint_);
}

TRect BufferedPaint::Area() const {
  const RECT& area = paint_.rcPaint;
  return {area.left, area.top, area.right, area.bottom};
}

void BufferedPaint::Present() {
  if (buffer_ == nullptr) return;
  const RECT& area = paint_.rcPaint;
  // The window's device context is clipped to the invalidated area: the rest of the
  // rectangle stays as it was on the screen.
  BitBlt(paint_.hdc, area.left, area.top, area.right - area.left, area.bottom - area.top, memory_,
         area.left, area.top, SRCCOPY);
}

}  // namespace melorin
