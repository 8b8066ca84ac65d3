#include "close_image.h"

#include <algorithm>

#include "canvas.h"

namespace melorin {

TCloseImage::TCloseImage(WindowSurface& parent) : parent_(parent) {
  picture_.OnChange = [this] { InvalidateIfShown(); };
}

void TCloseImage::SetLeft(std::int32_t left) {
  SetBounds(Bounds(left, bounds_.Top, bounds_.Width(), bounds_.Height()));
}

void TCloseImage::SetTop(std::int32_t top) {
  SetBounds(Bounds(bounds_.Left, top, bounds_.Width(), bounds_.Height()));
}

void TCloseImage::SetWidth(std::int32_t width) {
  SetBounds(Bounds(bounds_.Left, bounds_.Top, width, bounds_.Height()));
}

void TCloseImage::SetHeight(std::int32_t height) {
  SetBounds(Bounds(bounds_.Left, bounds_.Top, bounds_.Width(), height));
}

// What the control covered and what it covers now are all that can change.
void TCloseImage::SetBounds(const TRect& bounds) {
  if (bounds == bounds_) return;
  InvalidateIfShown();
  bounds_ = bounds;
  InvalidateIfShown();
}

void TCloseImage::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (!bounds_.IsEmpty()) parent_.Invalidate(bounds_);
}

void TCloseImage::InvalidateIfShown() const {
  if (visible_ && !bounds_.IsEmpty()) parent_.Invalidate(bounds_);
}

void TCloseImage::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x,
                            std::int32_t y) {
  // A copy: the handler may replace the control's handler while it runs.
  const TMouseEvent handler = onMouseDown_;
  if (handler) handler(*this, button, shift, x, y);
}

void TCloseImage::Paint(Canvas& canvas, const TRect& dirty) const {
  if (!picture_.Drawable()) return;
  const bmp::Image& image = *picture_.Image();
  const TRect shown = Bounds(bounds_.Left, bounds_.Top, std::min(image.width, bounds_.Width()),
                             std::min(image.height, bounds_.Height()))
                          .Intersect(dirty);
  if (shown.IsEmpty()) return;
  canvas.DrawImage(image, shown.Offset(-bounds_.Left, -bounds_.Top), shown.Left, shown.Top);
}

}  // namespace melorin
