#include "message_box.h"

#include "wide_text.h"

namespace melorin {

void ShowMessageBox(HWND owner, const wchar_t* caption, const std::string& text, UINT icon) {
  // Task-modal is application-modal when there is an owner, and disables every window of the
  // thread when there is none.
  MessageBoxW(owner, system::Utf8ToWide(text).c_str(), caption, MB_OK | icon | MB_TASKMODAL);
}

}  // namespace melorin
