#pragma once

// What a front end implements, the whole of what the core asks of a window system. A front end
// is frontend/<name>/: the library melorin_frontend, which the program and the front end's window
// tests link, and the program's main. Its form.h opens with what it implements of this and what
// it leaves out.
//
// - TForm, its main window, is a TFormBase (below):
//   - SetClientWidth, SetClientHeight: the client area's size; the window keeps its place.
//   - Show: the window shown, activated, with the board painted.
//   - Invalidate (WindowSurface, controls/canvas.h): a rectangle to paint again soon.
//   - ShowInformationBox: the system's modal information box, returning once it is closed.
//   - Its paint: Controls().Paint for each rectangle to paint, with a Canvas (controls/canvas.h)
//     over its painting API: FillBackground in the window's background colour, and DrawImage,
//     part of a picture one pixel to one pixel.
//   - The presses it passes in, in client coordinates: Controls().MouseDown for a press of the
//     left, right or middle button, with the keys and buttons held and ssDouble on the second
//     press of a double click; MouseUp for a release, or CancelCapture when the window's hold on
//     the mouse ends (the left button released, or the mouse taken by another window).
// - TApplication, its application object, is a TApplicationBase (shell/application_base.h):
//   - Run: the events taken and dispatched until the main window is closed (on a page, by the
//     browser's loop from then on), each one's handling inside Guard, so that no exception
//     reaches the system.
//   - ShowErrorBox: the system's modal error box, with the program's title as its caption.
// - main: the application object, the window, a ClockRandom and the game (TForm1) started by
//   StartGame.
// Beside it, the system layer (system/<system>/) reads files (system/file_reading.h) and gives
// the error texts' system terms (system/system_terms.h). The rest is the core's: the board, its
// sizes, the caption and the texts (window_settings.h), which card a press falls on, the win
// message and the error box's text.

#include <cstdint>
#include <memory>
#include <string>

#include "canvas.h"
#include "form_host.h"
#include "graphic_controls.h"

namespace melorin {

// TFormBase is what every front end's main window shares: the cards are graphic controls of
// the window, the win message takes the mouse from them while it is open, and the outer sizes
// FormCreate sets become the client area the board needs, whatever frame the system draws.
// A front end's TForm adds the real window, as the top of this file lists.
class TFormBase : public FormHost, public WindowSurface {
 public:
  TFormBase() : controls_(*this) {}

  void SetWidth(std::int32_t width) final;
  void SetHeight(std::int32_t height) final;
  CardControl& CreateCard() override { return controls_.Place(); }
  std::unique_ptr<Picture> CreatePicture() override;
  void ShowMessage(const std::string& text) final;

  // Shows the window in its normal state, activated, with the board painted.
  virtual void Show() = 0;

  GraphicControls& Controls() { return controls_; }
  const GraphicControls& Controls() const { return controls_; }

 protected:
  // The client area's size; the window keeps its place.
  virtual void SetClientWidth(std::int32_t width) = 0;
  virtual void SetClientHeight(std::int32_t height) = 0;
  // Shows text in the system's modal information box, returning once it is closed.
  virtual void ShowInformationBox(const std::string& text) = 0;

 private:
  GraphicControls controls_;
};

}  // namespace melorin
