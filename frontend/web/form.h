#pragma once

// The browser's front end, for a page (WebAssembly with emscripten): what shell/form_base.h asks
// of a front end, over the page's functions (page.h, page_library.js).
// Implemented:
// - The window: the page's <canvas id="board">, its client area, shown once the board is built
//   and centred on the page by its margins. It has no frame, caption, icon or place of its own:
//   the page's title is the caption, the page's icon the icon.
// - Painting: into the board's pixels in the module's memory (board_pixels.h), each rectangle
//   invalidated put on the canvas once the event that changed it has been handled, in the page's
//   button-face colour.
// - Presses: the pointer's events on the canvas (board_pointer.js), of a mouse, a pen or a finger:
//   the left (a pen or a finger too), right and middle buttons, the Shift, Alt and Ctrl keys and
//   the buttons held. The window finds double clicks itself, as the desktop does (mouse_state.h).
//   A left press captures the pointer until its release. The page's own answers to a press (its
//   menu, scrolling, zooming, selecting, dragging) are off on the board; no press reaches the
//   window before the start nor while a box is open.
// - Boxes: the page's modal <dialog> (message_box.js) with the caption, the icon, the text, OK
//   and a close button, closed by either, by Enter or Escape, or by the browser's own way out;
//   the code that showed it sleeps until it is closed (Asyncify). The error box is captioned
//   with the module's name, and an error box before Run tells the page that the start failed.
// - Run: returns at once; the browser's loop dispatches the page's events from then on, each to
//   the window inside the guard (main.cpp).
// Left out:
// - Playing by keyboard: the game reads no keys, only the box takes them.
// - Resizing: the board keeps its size; on a page narrower than the board, the page scrolls.
// - Device pixels: one picture pixel is one CSS pixel, which the browser scales on a high-DPI
//   screen, without smoothing.
// - The system's own boxes, and the buttons past the middle one and the wheel, which the game
//   ignores.

#include <cstdint>
#include <string>
#include <vector>

#include "board_pixels.h"
#include "form_base.h"
#include "mouse_state.h"

namespace melorin {

// TForm is the main window on the page: the cards are its graphic controls, painted into its
// pixels and found under the pointer when it is pressed. The page passes its events in
// (main.cpp).
class TForm final : public TFormBase {
 public:
  void Show() override;
  void Invalidate(const TRect& rect) override;

  // The page's pointer (board_pointer.js): a DOM button number, the bits of event.buttons, the
  // keys, the point on the board and the event's time in milliseconds.
  void Press(int button, int buttons, int keys, std::int32_t x, std::int32_t y, double time);
  void Release(int button);
  // The board lost the pointer it held.
  void CaptureLost();

  // Paints what was invalidated since the last paint.
  void Paint();

 protected:
  void SetClientWidth(std::int32_t width) override;
  void SetClientHeight(std::int32_t height) override;
  void ShowInformationBox(const std::string& text) override;

 private:
  void Resize(std::int32_t width, std::int32_t height);

  BoardPixels pixels_;
  std::vector<TRect> dirty_;
  bool shown_ = false;
  DoubleClicks doubleClicks_;
};

}  // namespace melorin
