// The yardstick for the Windows program's start-up, memory and idle figures under Wine: built
// with the program's flags, it registers the program's window class (no icon, for it carries no
// resources), makes one window of the program's styles, place and client size (its outer size
// as the system's frame makes it), shows it and runs the message loop until it is closed.
#include <windows.h>

#include "form.h"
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
  using melorin::TForm;
  const WNDCLASSEXW windowClass = TForm::WindowClass(instance, WindowProc, L"EmptyWindow");
  if (RegisterClassExW(&windowClass) == 0) return 0;
  RECT outer{0, 0, melorin::window::kClientWidth, melorin::window::kClientHeight};
  AdjustWindowRectEx(&outer, TForm::kStyle, FALSE, TForm::kExStyle);
  const HWND window =
      CreateWindowExW(TForm::kExStyle, windowClass.lpszClassName, L"empty_window", TForm::kStyle,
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
