#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board_pixels.h"
#include "form_base.h"
#include "mouse_state.h"

namespace melorin {

// The main window on a page: the <canvas id="board"> is its client area, the cards are its
// graphic controls, painted into its pixels and found under the pointer when it is pressed.
// The page passes its events in (main.cpp); the window has no frame, caption or place of its
// own, the page's title being the caption.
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
