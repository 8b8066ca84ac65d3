#pragma once

#include <QWidget>

namespace melorin {

// Gives window, a top-level widget not yet shown, a frame of its own when the program runs
// on Wayland itself. There no one else draws a frame that keeps to a close button only: Qt's
// own decorations always add minimise and maximise buttons, and a compositor that decorates
// its clients has no way to be told to leave them out. Elsewhere the window keeps the
// system's frame.
//
// The frame lies over window's contents margins, which it sets, so everything inside keeps
// its own coordinates within window.contentsRect().
void FrameOnWayland(QWidget& window);

// The frame drawn by the window itself: a raised border and a title bar with the caption and
// a close button, the frame's only button. Dragging the title bar moves the window; the close
// button closes it.
class FrameDecoration final : public QWidget {
  Q_OBJECT

 public:
  explicit FrameDecoration(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRect TitleBar() const;
  QRect CloseButton() const;
  void FollowWindow();
  void SinkCloseButton(bool sunken);

  QWidget& window_;
  bool closePressed_ = false;
  bool closeSunken_ = false;
};

}  // namespace melorin
