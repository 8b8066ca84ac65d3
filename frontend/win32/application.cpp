#include "application.h"

#include <windows.h>

#include "message_box.h"

namespace melorin {

namespace {

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    // Cut short: the path is longer than the buffer.
    path.resize(path.size() * 2);
  }
}

std::wstring FileTitle(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  const std::wstring name = separator == std::wstring::npos ? path : path.substr(separator + 1);
  const std::size_t dot = name.find_last_of(L'.');
  return dot == std::wstring::npos ? name : name.substr(0, dot);
}

}  // namespace

TApplication::TApplication() : title_(FileTitle(ProgramPath())) {}

void TApplication::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Turns Alt+Space into the window menu's command; the game itself reads no keys.
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void TApplication::ShowErrorBox(const std::string& text) {
  // Kept above whichever window is in use, if one is shown yet.
  ShowMessageBox(GetActiveWindow(), title_.c_str(), text, MB_ICONERROR);
}

}  // namespace melorin
