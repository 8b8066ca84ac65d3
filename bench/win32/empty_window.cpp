// The yardstick for the Windows program's start-up, memory and idle figures under Wine: built
// with the program's flags, it registers a window class as the program's is registered (no
// icon, for it carries no resources), makes one window of the program's styles, place and
// client size (its outer size as the system's frame makes it), shows it and runs the message
// loop until it is closed.
#include <windows.h>

#include "window_settings.h"

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"EmptyWindow";
  if (RegisterClassExW(&windowClass) == 0) return 0;
  constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_APPWINDOW;
  RECT outer{0, 0, melorin::window::kClientWidth, melorin::window::kClientHeight};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  const HWND window =
      CreateWindowExW(kExStyle, windowClass.lpszClassName, L"empty_window", kStyle,
                      melorin::window::kLeft, melorin::window::kTop, outer.right - outer.left,
                      outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 0;
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
