#include "form.h"

#include <windowsx.h>

#include <optional>

#include "application.h"
#include "buffered_paint.h"
#include "exception.h"
#include "gdi_canvas.h"
#include "message_box.h"
#include "mouse_state.h"
#include "wide_text.h"
#include "window_settings.h"

namespace melorin {

namespace {

HICON LoadMainIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                       GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_SHARED));
}

// Once per process, however many windows of the class it makes.
void RegisterFormClass(HINSTANCE instance, WNDPROC procedure) {
  static const ATOM atom = [&] {
    WNDCLASSEXW windowClass = TForm::WindowClass(instance, procedure, TForm::kClassName);
    windowClass.hIcon = LoadMainIcon(instance, SM_CXICON, SM_CYICON);
    windowClass.hIconSm = LoadMainIcon(instance, SM_CXSMICON, SM_CYSMICON);
    return RegisterClassExW(&windowClass);
  }();
  if (atom == 0) throw SystemError(static_cast<int>(GetLastError()));
}

// A dialog frame's window menu: move and close.
void ReduceWindowMenu(HWND window) {
  const HMENU menu = GetSystemMenu(window, FALSE);
  for (const UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) {
    DeleteMenu(menu, command, MF_BYCOMMAND);
  }
}

}  // namespace

TForm::TForm(TApplication& application) : application_(application) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterFormClass(instance, &TForm::WindowProc);
  // Sized by FormCreate before it first shows.
  CreateWindowExW(kExStyle, kClassName, system::Utf8ToWide(window::kCaption).c_str(), kStyle,
                  window::kLeft, window::kTop, 0, 0, nullptr, nullptr, instance, this);
  if (handle_ == nullptr) throw SystemError(static_cast<int>(GetLastError()));
  ReduceWindowMenu(handle_);
}

TForm::~TForm() {
  if (handle_ == nullptr) return;
  // Destroyed without being closed (the program always closes it first): no quit to post.
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

void TForm::SetClientWidth(std::int32_t width) {
  RECT client;
  GetClientRect(handle_, &client);
  SetClientSize(width, client.bottom);
}

void TForm::SetClientHeight(std::int32_t height) {
  RECT client;
  GetClientRect(handle_, &client);
  SetClientSize(client.right, height);
}

// The outer size that leaves this client area inside the window's own frame and title bar, as
// thick as the system draws them.
void TForm::SetClientSize(std::int32_t width, std::int32_t height) {
  RECT outer{0, 0, width, height};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  SetWindowPos(handle_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A hidden window has nothing on the screen to repaint, and showing it paints all of it; the
// board's set-up would otherwise send the server hundreds of requests before the window shows.
void TForm::Invalidate(const TRect& rect) {
  if (!IsWindowVisible(handle_)) return;
  const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
  InvalidateRect(handle_, &area, FALSE);
}

void TForm::Show() {
  ShowWindow(handle_, SW_SHOWNORMAL);
  UpdateWindow(handle_);
}

void TForm::ShowInformationBox(const std::string& text) {
  ShowMessageBox(handle_, system::Utf8ToWide(window::kInformationTitle).c_str(), text,
                 MB_ICONINFORMATION);
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // No exception may unwind through the system's frames that called us.
  LRESULT result = 0;
  form->application_.Guard([&] { result = form->HandleMessage(message, wParam, lParam); });
  return result;
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<Pressed> pressed = PressOf(message)) {
    Press(pressed->button, wParam, lParam, pressed->extra);
    return 0;
  }
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      // The paint fills the background under the cards itself, in the same stroke.
      return 1;
    case WM_LBUTTONUP:
      // Ending the capture ends the controls' too, through WM_CAPTURECHANGED.
      ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
      Controls().CancelCapture();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY: {
      const HWND window = handle_;
      handle_ = nullptr;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
      return DefWindowProcW(handle_, message, wParam, lParam);
  }
}

void TForm::Paint() {
  BufferedPaint paint(handle_);
  const TRect area = paint.Area();
  if (area.IsEmpty()) return;
  GdiCanvas canvas(paint.Dc(), GetSysColorBrush(COLOR_BTNFACE));
  Controls().Paint(canvas, area);
  paint.Present();
}

// While the left button is held the window keeps the mouse, wherever the pointer goes.
void TForm::Press(TMouseButton button, WPARAM keys, LPARAM at, TShiftState extra) {
  if (button == TMouseButton::mbLeft) SetCapture(handle_);
  Controls().MouseDown(button, GameShift(keys) | extra, GET_X_LPARAM(at), GET_Y_LPARAM(at));
}

}  // namespace melorin
