#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "form_base.h"

namespace melorin {

class TApplication;

// TForm is the Win32 front end's main window, of the window class "TForm1": a dialog frame
// with a caption and a close button only, at the window's position on the screen. It is the one
// window of the game: the cards are its graphic controls, painted in its WM_PAINT and found under
// the pointer when it is pressed. It is created hidden; Show() opens it.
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
