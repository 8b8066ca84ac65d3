#include "graphic_controls.h"

#include "canvas.h"

namespace melorin {

TCloseImage& GraphicControls::Place() {
  controls_.push_back(std::make_unique<TCloseImage>(surface_));
  return *controls_.back();
}

void GraphicControls::Paint(Canvas& canvas, const TRect& dirty) const {
  if (dirty.IsEmpty()) return;
  canvas.FillBackground(dirty);
  for (const auto& control : controls_) {
    if (control->Visible() && control->BoundsRect().Intersects(dirty)) {
      control->Paint(canvas, dirty);
    }
  }
}

TCloseImage* GraphicControls::ControlAt(std::int32_t x, std::int32_t y) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TCloseImage& control = **it;
    if (control.Visible() && control.BoundsRect().Contains(x, y)) return &control;
  }
  return nullptr;
}

void GraphicControls::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x,
                                std::int32_t y) {
  // A left press starts afresh: the left button was up until now, so no capture is current.
  const bool toCapture = captured_ && button != TMouseButton::mbLeft;
  TCloseImage* target = toCapture ? captureControl_ : ControlAt(x, y);
  if (button == TMouseButton::mbLeft) {
    captured_ = true;
    captureControl_ = target;
  }
  if (target != nullptr) target->MouseDown(button, shift, x - target->Left(), y - target->Top());
}

void GraphicControls::MouseUp(TMouseButton button) {
  if (button == TMouseButton::mbLeft) CancelCapture();
}

void GraphicControls::CancelCapture() {
  captured_ = false;
  captureControl_ = nullptr;
}

}  // namespace melorin
