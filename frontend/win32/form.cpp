#include "form.h"

#include <windowsx.h>

#include <optional>

#include "application.h"
#include "canvas.h"
#include "exception.h"
#include "message_box.h"
#include "wide_text.h"
#include "window_settings.h"

namespace melorin {

namespace {

struct Pressed {
  TMouseButton button;
  TShiftState extra;
};

// The card's button for a press message; the second press of a double click comes with
// ssDouble. The X buttons have no card button.
std::optional<Pressed> PressOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
      return Pressed{TMouseButton::mbLeft, 0};
    case WM_LBUTTONDBLCLK:
      return Pressed{TMouseButton::mbLeft, ssDouble};
    case WM_RBUTTONDOWN:
      return Pressed{TMouseButton::mbRight, 0};
    case WM_RBUTTONDBLCLK:
      return Pressed{TMouseButton::mbRight, ssDouble};
    case WM_MBUTTONDOWN:
      return Pressed{TMouseButton::mbMiddle, 0};
    case WM_MBUTTONDBLCLK:
      return Pressed{TMouseButton::mbMiddle, ssDouble};
    default:
      return std::nullopt;
  }
}

// The keys and buttons held during a mouse message, from its key flags and, for Alt, which
// the flags leave out, from the keyboard's state as the message was queued.
TShiftState GameShift(WPARAM keys) {
  TShiftState shift = 0;
  if (keys & MK_SHIFT) shift |= ssShift;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if (keys & MK_CONTROL) shift |= ssCtrl;
  if (keys & MK_LBUTTON) shift |= ssLeft;
  if (keys & MK_RBUTTON) shift |= ssRight;
  if (keys & MK_MBUTTON) shift |= ssMiddle;
  return shift;
}

// One WM_PAINT of a window, drawn into a bitmap of the rectangle to paint and copied onto the
// window in one stroke, so that no pixel on the screen passes through the background on its
// way to a card's picture. Without the memory for the bitmap it draws on the window itself.
class BufferedPaint {
 public:
  explicit BufferedPaint(HWND window) : window_(window) {
    BeginPaint(window_, &paint_);
    const RECT& area = paint_.rcPaint;
    if (IsRectEmpty(&area)) return;
    memory_ = CreateCompatibleDC(paint_.hdc);
    if (memory_ == nullptr) return;
    buffer_ = CreateCompatibleBitmap(paint_.hdc, area.right - area.left, area.bottom - area.top);
    if (buffer_ == nullptr) return;
    previousBitmap_ = SelectObject(memory_, buffer_);
    // The bitmap's top-left pixel is the area's: drawing keeps to client coordinates.
    SetViewportOrgEx(memory_, -area.left, -area.top, nullptr);
  }
  ~BufferedPaint() {
    if (previousBitmap_ != nullptr) SelectObject(memory_, previousBitmap_);
    if (buffer_ != nullptr) DeleteObject(buffer_);
    if (memory_ != nullptr) DeleteDC(memory_);
    EndPaint(window_, &paint_);
  }
  BufferedPaint(const BufferedPaint&) = delete;
  BufferedPaint& operator=(const BufferedPaint&) = delete;

  // What needs painting, in client coordinates: the bounds of the invalidated area, outside
  // of which nothing drawn reaches the window.
  TRect Area() const {
    const RECT& area = paint_.rcPaint;
    return {area.left, area.top, area.right, area.bottom};
  }
  // Where to draw, in client coordinates.
  HDC Dc() const { return buffer_ != nullptr ? memory_ : paint_.hdc; }
  // Copies what was drawn onto the window.
  void Present() {
    if (buffer_ == nullptr) return;
    const RECT& area = paint_.rcPaint;
    // The window's device context is clipped to the invalidated area: the rest of the
    // rectangle stays as it was on the screen.
    BitBlt(paint_.hdc, area.left, area.top, area.right - area.left, area.bottom - area.top, memory_,
           area.left, area.top, SRCCOPY);
  }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC memory_ = nullptr;
  HBITMAP buffer_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
};

// Draws the window's controls on a GDI device context, in client coordinates.
class GdiCanvas final : public Canvas {
 public:
  GdiCanvas(HDC dc, HBRUSH background) : dc_(dc), background_(background) {}

  void FillBackground(const TRect& rect) override {
    const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
    FillRect(dc_, &area, background_);
  }

  // Straight from the decoded pixels: their rows, top first, of 0xFFRRGGBB are a top-down
  // 32-bit DIB as they stand. A DIB of just the source's rows, drawn whole: which row a source y
  // names differs between top-down and bottom-up DIBs, the whole of one does not.
  void DrawImage(const bmp::Image& image, const TRect& source, std::int32_t x,
                 std::int32_t y) override {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -source.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const std::uint32_t* rows = image.Row(source.Top);
    SetDIBitsToDevice(dc_, x, y, static_cast<DWORD>(source.Width()),
                      static_cast<DWORD>(source.Height()), source.Left, 0, 0,
                      static_cast<UINT>(source.Height()), rows, &info, DIB_RGB_COLORS);
  }

 private:
  HDC dc_;
  HBRUSH background_;
};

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
