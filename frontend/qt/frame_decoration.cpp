#include "frame_decoration.h"

#include <qdrawutil.h>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include "application.h"
#include "window_settings.h"

namespace melorin {

namespace {

// The dialog frame the game's outer size was made for, so the window measures the same.
constexpr int kBorder = window::kDialogFrame;
constexpr int kTitleHeight = window::kTitleBar;
// The close button's margin inside the title bar.
constexpr int kButtonMargin = 2;

}  // namespace

void FrameOnWayland(QWidget& window) {
  if (TApplication::OnWayland()) new FrameDecoration(window);
}

FrameDecoration::FrameDecoration(QWidget& window) : QWidget(&window), window_(window) {
  // Only the window's type is kept: Qt drops a frameless hint that comes with title-bar hints.
  window_.setWindowFlags((window_.windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
  window_.setContentsMargins(kBorder, kBorder + kTitleHeight, kBorder, kBorder);
  window_.installEventFilter(this);
  FollowWindow();
}

bool FrameDecoration::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      FollowWindow();
      break;
    case QEvent::WindowTitleChange:
    case QEvent::ActivationChange:
      update();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// Covers the window's margins and nothing else, above whatever the window holds.
void FrameDecoration::FollowWindow() {
  setGeometry(window_.rect());
  setMask(QRegion(rect()) - QRegion(window_.contentsRect()));
  raise();
}

QRect FrameDecoration::TitleBar() const {
  return QRect(kBorder, kBorder, width() - 2 * kBorder, kTitleHeight - 1);
}

QRect FrameDecoration::CloseButton() const {
  const QRect bar = TitleBar();
  const int height = bar.height() - 2 * kButtonMargin;
  const int width = height + 2;
  return QRect(bar.right() - kButtonMargin - width + 1, bar.top() + kButtonMargin, width, height);
}

void FrameDecoration::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  qDrawWinPanel(&painter, rect(), colours, false, &colours.brush(QPalette::Button));

  const bool active = window_.isActiveWindow();
  const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
  const QRect bar = TitleBar();
  painter.fillRect(bar, colours.brush(group, active ? QPalette::Highlight : QPalette::Mid));
  QFont bold = painter.font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(colours.color(group, active ? QPalette::HighlightedText : QPalette::Window));
  const QRect button = CloseButton();
  const QRect caption(bar.left() + 3, bar.top(), button.left() - bar.left() - 6, bar.height());
  painter.drawText(
      caption, Qt::AlignLeft | Qt::AlignVCenter,
      painter.fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight, caption.width()));

  qDrawWinButton(&painter, button, colours, closeSunken_, &colours.brush(QPalette::Button));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colours.color(QPalette::ButtonText), 1.6));
  const int shift = closeSunken_ ? 1 : 0;
  const QRectF cross = QRectF(button).adjusted(4.5, 3.5, -4.5, -3.5).translated(shift, shift);
  painter.drawLine(cross.topLeft(), cross.bottomRight());
  painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void FrameDecoration::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  if (CloseButton().contains(at)) {
    closePressed_ = true;
    SinkCloseButton(true);
  } else if (TitleBar().contains(at) && window_.windowHandle() != nullptr) {
    window_.windowHandle()->startSystemMove();
  }
}

// The button stays sunk only while the pointer is over it, as a push button does.
void FrameDecoration::mouseMoveEvent(QMouseEvent* event) {
  if (closePressed_) SinkCloseButton(CloseButton().contains(event->position().toPoint()));
}

void FrameDecoration::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !closePressed_) return;
  closePressed_ = false;
  const bool onButton = CloseButton().contains(event->position().toPoint());
  SinkCloseButton(false);
  if (onButton) window_.close();
}

void FrameDecoration::SinkCloseButton(bool sunken) {
  if (sunken == closeSunken_) return;
  closeSunken_ = sunken;
  update(CloseButton());
}

}  // namespace melorin
