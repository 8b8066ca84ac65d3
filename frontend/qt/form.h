#pragma once

#include <QWidget>
#include <memory>

#include "form_base.h"

namespace melorin {

// The main window: a fixed 300 x 300 client area at the top-left of which the
// game lays out its cards, framed by a title bar with a close button only. It is
// the one widget of the game: the cards are its graphic controls, painted in
// its paint event and found under the pointer when it is pressed.
class TForm final : public QWidget, public TFormBase {
  Q_OBJECT

 public:
  // The frame the game's outer sizes were made for: 3 pixels on every side and
  // a 19-pixel title bar. The client area keeps what they leave, whatever the
  // window manager's real frame, so the board is never cut off.
  static constexpr std::int32_t kFrameWidth = 3;
  static constexpr std::int32_t kTitleHeight = 19;

  TForm();

  void SetWidth(std::int32_t width) override;
  void SetHeight(std::int32_t height) override;
  void Invalidate(const TRect& rect) override;

 protected:
  void ShowInformationBox(const std::string& text) override;

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Press(QMouseEvent* event, TShiftState extra);
};

}  // namespace melorin
