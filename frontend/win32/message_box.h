#pragma once

#include <windows.h>

#include <string>

namespace melorin {

// Shows text (UTF-8) in the system's message box, with the caption, the icon (an MB_ICON
// flag) and one OK button that Enter and Esc press too, in the middle of the screen, and
// returns once it is closed. owner takes no input meanwhile; without an owner, no window of
// the program does.
void ShowMessageBox(HWND owner, const wchar_t* caption, const std::string& text, UINT icon);

}  // namespace melorin
