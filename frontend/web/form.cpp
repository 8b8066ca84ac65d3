#include "form.h"

#include "message_box.h"
#include "page.h"
#include "window_settings.h"

namespace melorin {

void TForm::SetClientWidth(std::int32_t width) { Resize(width, pixels_.Height()); }

void TForm::SetClientHeight(std::int32_t height) { Resize(pixels_.Width(), height); }

void TForm::Resize(std::int32_t width, std::int32_t height) {
  pixels_.Resize(width, height);
  page_set_board_size(pixels_.Width(), pixels_.Height());
  Invalidate(pixels_.Bounds());
}

void TForm::Show() {
  page_show_board();
  shown_ = true;
  dirty_.assign(1, pixels_.Bounds());
  Paint();
}

// Until the board shows, its first paint covers it all.
void TForm::Invalidate(const TRect& rect) {
  if (!shown_ || rect.IsEmpty()) return;
  if (dirty_.empty()) page_request_paint();
  dirty_.push_back(rect);
}

void TForm::Paint() {
  const std::vector<TRect> dirty = std::move(dirty_);
  dirty_.clear();
  for (const TRect& rect : dirty) {
    Controls().Paint(pixels_, rect);
    pixels_.Put(rect);
  }
}

void TForm::ShowInformationBox(const std::string& text) {
  ShowMessageBox(BoxKind::kInformation, window::kInformationTitle, text);
}

void TForm::Press(int button, int buttons, int keys, std::int32_t x, std::int32_t y, double time) {
  const std::optional<TMouseButton> pressed = GameButton(button);
  if (!pressed) return;
  const TShiftState extra = doubleClicks_.Second(*pressed, x, y, time) ? ssDouble : 0;
  Controls().MouseDown(*pressed, GameShift(buttons, keys) | extra, x, y);
}

void TForm::Release(int button) {
  if (const std::optional<TMouseButton> released = GameButton(button)) {
    Controls().MouseUp(*released);
  }
}

void TForm::CaptureLost() { Controls().CancelCapture(); }

}  // namespace melorin
