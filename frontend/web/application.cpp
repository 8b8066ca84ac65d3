#include "application.h"

#include "message_box.h"
#include "page.h"

namespace melorin {

void TApplication::Run() {
  running_ = true;
  page_start_pointer();
}

void TApplication::ShowErrorBox(const std::string& text) {
  // Told before the box opens: a player may well leave the page without closing it.
  if (!running_) page_start_failed();
  ShowMessageBox(BoxKind::kError, kTitle, text);
}

}  // namespace melorin
