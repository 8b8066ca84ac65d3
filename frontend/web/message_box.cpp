#include "message_box.h"

#include "page.h"

namespace melorin {

void ShowMessageBox(BoxKind kind, const std::string& caption, const std::string& text) {
  page_show_box(kind == BoxKind::kError ? "error" : "information", caption.c_str(), text.c_str());
}

}  // namespace melorin
