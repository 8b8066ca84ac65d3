#pragma once

#include <QWidget>

#include "form_base.h"

namespace melorin {

// TForm is the Qt front end's main window: a fixed client area at the top-left of which the
// game lays out its cards, framed by a title bar with a close button only. It is the one
// widget of the game: the cards are its graphic controls, painted in its paint event and
// found under the pointer when it is pressed.
class TForm final : public QWidget, public TFormBase {
  Q_OBJECT

 public:
  TForm();

  void Invalidate(const TRect& rect) override;
  void Show() override;

 protected:
  void SetClientWidth(std::int32_t width) override;
  void SetClientHeight(std::int32_t height) override;
  void ShowInformationBox(const std::string& text) override;

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Where the client area, which the board's coordinates start from, lies in the widget.
  QPoint ClientOrigin() const;
  void Press(QMouseEvent* event, TShiftState extra);
};

}  // namespace melorin
