#include "application.h"

#include "message_box.h"
#include "page.h"

namespace melorin {

void TApplication::Run() { page_start_pointer(); }

void TApplication::ShowErrorBox(const std::string& text) {
  ShowMessageBox(BoxKind::kError, kTitle, text);
}

}  // namespace melorin
