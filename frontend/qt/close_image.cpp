#include "close_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <optional>

namespace melorin {

namespace {

std::optional<TMouseButton> GameButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return TMouseButton::mbLeft;
    case Qt::RightButton:
      return TMouseButton::mbRight;
    case Qt::MiddleButton:
      return TMouseButton::mbMiddle;
    default:
      return std::nullopt;
  }
}

TShiftState GameShift(const QMouseEvent& event) {
  const Qt::KeyboardModifiers keys = event.modifiers();
  const Qt::MouseButtons buttons = event.buttons();
  TShiftState shift = 0;
  if (keys & Qt::ShiftModifier) shift |= ssShift;
  if (keys & Qt::AltModifier) shift |= ssAlt;
  if (keys & Qt::ControlModifier) shift |= ssCtrl;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

}  // namespace

// No background of its own: where the picture does not reach, whatever lies
// beneath the card shows through.
TCloseImage::TCloseImage(QWidget* parent) : QWidget(parent) { resize(50, 50); }

void TCloseImage::paintEvent(QPaintEvent*) {
  const QImage& image = picture_.Image();
  if (image.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, image);
}

void TCloseImage::mousePressEvent(QMouseEvent* event) { Deliver(event, 0); }

// The second press of a double click arrives as this event alone. A face lets
// it pass like any press; a cover still lying face down counts it as a press.
void TCloseImage::mouseDoubleClickEvent(QMouseEvent* event) { Deliver(event, ssDouble); }

void TCloseImage::Deliver(QMouseEvent* event, TShiftState extra) {
  const std::optional<TMouseButton> button = GameButton(event->button());
  if (!onMouseDown_ || !button) {
    event->ignore();
    return;
  }
  event->accept();
  const QPoint at = event->position().toPoint();
  onMouseDown_(*this, *button, GameShift(*event) | extra, at.x(), at.y());
}

}  // namespace melorin
