#pragma once

// The Win32 front end, for Windows (cross-built with mingw-w64, tested under Wine): what
// shell/form_base.h asks of a front end, over the Windows API.
// Implemented:
// - The window: created hidden at (192, 107), its outer corner, with a dialog frame the player
//   cannot resize, the caption, a close button only and a window menu of Move and Close; its
//   outer size is whatever leaves the 300 x 300 client area inside the frame the system draws
//   (AdjustWindowRectEx). Its icons, large and small, come from the program's resources.
// - Painting: each WM_PAINT drawn with GDI into a bitmap of the rectangle to paint and copied
//   onto the window in one stroke, in the system's button-face colour; nothing is invalidated
//   while the window is hidden.
// - Presses: the left, right and middle buttons, their double-click messages as a double
//   click's second press, the Shift, Ctrl and Alt keys and the buttons held. A left press takes
//   the mouse capture until its release. Touch and pen have no handling of their own: they
//   arrive as the mouse messages Windows makes of them.
// - Boxes: the system's MessageBoxW (message_box.h), task-modal, one OK button, in the middle of
//   the screen: the win message over the main window, the error box over the window in use (none
//   before the window shows), captioned with the program file's name.
// - Run: GetMessageW's loop, every message the window handles run inside the guard; Alt+Space
//   opens the window menu.
// - High DPI: the program's manifest declares it per-monitor DPI-aware, so the system neither
//   stretches nor scales it: a card is 50 x 50 device pixels on every screen.
// Left out:
// - Playing by keyboard: the game reads no keys, only the boxes and the window menu take them.
// - Minimising and maximising, and the X buttons and the wheel, which the game ignores.
// - A change of DPI (WM_DPICHANGED), as the window moves to a screen of another scale: the
//   board stays 300 x 300 device pixels.

#include <windows.h>

#include <cstdint>
#include <string>

#include "form_base.h"

namespace melorin {

class TApplication;

// TForm is the main window, of the window class "TForm1", the one window of the game: the cards
// are its graphic controls, painted in its WM_PAINT and found under the pointer when it is
// pressed. It is created hidden; Show() opens it.
class TForm final : public TFormBase {
 public:
  static constexpr const wchar_t* kClassName = L"TForm1";
  static constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  static constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_APPWINDOW;

  // The window class, its icons aside (they come from the program's resources): the start-up
  // benchmark's empty window is registered with it too, so that it measures the same window.
  static WNDCLASSEXW WindowClass(HINSTANCE instance, WNDPROC procedure, const wchar_t* name) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // The second press of a double click then arrives as a WM_xBUTTONDBLCLK of its own.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    return windowClass;
  }

  // Every message the window handles is guarded by application.
  explicit TForm(TApplication& application);
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  // Null once the window was closed.
  HWND Handle() const { return handle_; }

  void Invalidate(const TRect& rect) override;
  // Paints the window at once as it shows.
  void Show() override;

 protected:
  void SetClientWidth(std::int32_t width) override;
  void SetClientHeight(std::int32_t height) override;
  void ShowInformationBox(const std::string& text) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void Press(TMouseButton button, WPARAM keys, LPARAM at, TShiftState extra);
  void SetClientSize(std::int32_t width, std::int32_t height);

  TApplication& application_;
  HWND handle_ = nullptr;
};

}  // namespace melorin
