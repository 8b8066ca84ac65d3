#pragma once

// The Qt 6 Widgets front end, for Linux on X11 and on Wayland: what shell/form_base.h asks of a
// front end, over Qt.
// Implemented:
// - The window: one widget of a fixed size (the player cannot resize it) whose client area is the
//   board, with the caption, a close button only and the flower icon (the 50 x 50 bitmap of its
//   resources, read by the program's own reader). Its outer corner asks for (192, 107), where X
//   puts it; a Wayland compositor places the window itself. On a Wayland desktop that also runs
//   an X server it goes through X, unless QT_QPA_PLATFORM says otherwise (application.h); on
//   Wayland itself it draws its own frame, a border and a title bar with the caption and the
//   close button, dragged to move the window (frame_decoration.h), and gives the desktop entry's
//   name as its application id.
// - Painting: QPainter in the paint event, each rectangle of its region filled, background
//   first, in the palette's button colour.
// - Presses: the left, right and middle buttons, a double click's second press as Qt reports
//   it, the Shift, Alt and Ctrl keys and the buttons held. A touch has no handling of its own:
//   it arrives as the left-button press Qt makes of it.
// - Boxes: QMessageBox (message_box.h), modal to the whole program, plain text, one OK button
//   that Enter and Esc press too, in the middle of the primary screen; the error box over the
//   window in use, captioned with the program file's name.
// - Run: QApplication's event loop, every event Qt delivers handled inside the guard
//   (application.h).
// Left out:
// - Playing by keyboard: the game reads no keys, only the boxes take Enter and Esc.
// - Scaling: Qt's high-DPI scaling is switched off, so a card is 50 x 50 device pixels on every
//   screen.
// - Minimising and maximising, and the buttons past the middle one and the wheel, which the
//   game ignores.

#include <QWidget>

#include "form_base.h"

namespace melorin {

// TForm is the main window, the one widget of the game: the cards are its graphic controls, laid
// out from the top-left of its client area, painted in its paint event and found under the
// pointer when it is pressed.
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
