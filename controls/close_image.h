#pragma once

#include <cstdint>

#include "bitmap_picture.h"
#include "card_control.h"
#include "geometry.h"

namespace melorin {

class Canvas;
class WindowSurface;

// TCloseImage serves faces and covers alike: the game gives a cover its handler and a face
// none. It is a graphic control with no window of its own. The window it
// lies on draws it and finds it under the pointer; the control itself only
// keeps its bounds, its visibility, its picture and its press handler, and asks
// the window to repaint what a change of them uncovers.
class TCloseImage final : public CardControl {
 public:
  explicit TCloseImage(WindowSurface& parent);
  TCloseImage(const TCloseImage&) = delete;
  TCloseImage& operator=(const TCloseImage&) = delete;

  std::int32_t Left() const override { return bounds_.Left; }
  std::int32_t Top() const override { return bounds_.Top; }
  void SetLeft(std::int32_t left) override;
  void SetTop(std::int32_t top) override;
  void SetWidth(std::int32_t width) override;
  void SetHeight(std::int32_t height) override;
  const TRect& BoundsRect() const { return bounds_; }

  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override;

  Picture& GetPicture() override { return picture_; }

  void SetOnMouseDown(TMouseEvent handler) override { onMouseDown_ = std::move(handler); }
  // Hands a press to the handler, if there is one; x and y are in the control's
  // own coordinates.
  void MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y);

  // Draws the picture unscaled from the control's top-left corner, clipped to
  // the control and to dirty. Nothing where the picture does not reach.
  void Paint(Canvas& canvas, const TRect& dirty) const;

 private:
  void SetBounds(const TRect& bounds);
  void InvalidateIfShown() const;

  WindowSurface& parent_;
  TRect bounds_;
  bool visible_ = true;
  TBitmapPicture picture_;
  TMouseEvent onMouseDown_;
};

}  // namespace melorin
