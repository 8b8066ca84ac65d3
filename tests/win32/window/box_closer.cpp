/*
 * Answers the message boxes of the thread and records what each showed. A CBT hook on that thread
 * sees a box being activated and posts its handle to a message-only window; the box's own loop
 * delivers it, and the box is then read, the caller's callback run and the closing input sent. The
 * hook and window procedures get no object, so they find the closer through one shared pointer:
 * closers must not overlap in time, and each must be built on the thread that opens the boxes.
 */
#include "box_closer.h"

namespace melorin::testing {

namespace {

constexpr UINT kBoxOpened = WM_APP;
BoxCloser* active = nullptr;

// #32770 is the system's class for dialogs in general, so other standard dialogs match too.
bool IsMessageBox(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return std::wstring(name) == L"#32770";
}

std::wstring TextOf(HWND window) {
  // One extra character takes the terminator GetWindowTextW writes; the resize to its returned
  // count drops it again.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool TextFits(HWND field, const std::wstring& text) {
  RECT room;
  GetClientRect(field, &room);
  RECT needed = room;
  const HDC dc = GetDC(field);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
  // DT_CALCRECT draws nothing: it wraps at the given width and sets the height needed, widening
  // the rectangle only when a word is too long for the line.
  DrawTextW(dc, text.c_str(), -1, &needed,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(field, dc);
  return needed.right - needed.left <= room.right - room.left &&
         needed.bottom - needed.top <= room.bottom - room.top;
}

BOOL CALLBACK ReadControl(HWND control, LPARAM seenBox) {
  SeenBox& seen = *reinterpret_cast<SeenBox*>(seenBox);
  wchar_t name[16] = {};
  GetClassNameW(control, name, 16);
  const std::wstring kind(name);
  if (kind == L"Button" && IsWindowVisible(control)) seen.buttons.push_back(TextOf(control));
  if (kind == L"Static") {
    // The icon and the message are both Static controls, told apart by the type bits of their
    // style.
    if ((GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      seen.icon = reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
    } else {
      seen.text = TextOf(control);
      seen.textFits = TextFits(control, seen.text);
    }
  }
  return TRUE;
}

}  // namespace

BoxCloser::BoxCloser(CloseBy how, std::function<void()> whileOpen)
    : how_(how), whileOpen_(std::move(whileOpen)) {
  active = this;
  // Registered once and kept, since registering the same class name again for a later closer would
  // fail.
  static const ATOM messengerClass = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Messenger;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"MelorinBoxCloser";
    return RegisterClassW(&windowClass);
  }();
  messenger_ = CreateWindowExW(0, reinterpret_cast<LPCWSTR>(messengerClass), L"", 0, 0, 0, 0, 0,
                               HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
  hook_ = SetWindowsHookExW(WH_CBT, &WatchActivation, nullptr, GetCurrentThreadId());
}

BoxCloser::~BoxCloser() {
  UnhookWindowsHookEx(hook_);
  DestroyWindow(messenger_);
  active = nullptr;
}

// The box is about to become active: its controls are laid out, its loop not yet running.
// A message posted now is taken by that loop.
LRESULT CALLBACK BoxCloser::WatchActivation(int code, WPARAM wParam, LPARAM lParam) {
  const HWND window = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_ACTIVATE && active != nullptr && IsMessageBox(window)) {
    PostMessageW(active->messenger_, kBoxOpened, wParam, 0);
  }
  // A non-zero result would prevent the activation, so the answer is left to the next hook.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK BoxCloser::Messenger(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kBoxOpened && active != nullptr) {
    active->Close(reinterpret_cast<HWND>(wParam));
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void BoxCloser::Close(HWND box) {
  // The box may have gone between the posting and the delivery.
  if (!IsWindow(box)) return;
  SeenBox seen;
  seen.caption = TextOf(box);
  EnumChildWindows(box, &ReadControl, reinterpret_cast<LPARAM>(&seen));
  const LRESULT defaultId = SendMessageW(box, DM_GETDEFID, 0, 0);
  // Without this flag the low word is no button id, and defaultButton stays 0.
  if (HIWORD(defaultId) == DC_HASDEFID) seen.defaultButton = LOWORD(defaultId);
  seen.owner = GetWindow(box, GW_OWNER);
  seen.ownerEnabled = seen.owner != nullptr && IsWindowEnabled(seen.owner);
  GetWindowRect(box, &seen.frame);
  // Stored before the callback runs, so the callback already finds this box in Seen().
  seen_.push_back(seen);
  if (whileOpen_) whileOpen_();

  // Keys go to the box's button, which has the focus, through the box's own loop.
  const HWND ok = GetDlgItem(box, IDOK);
  switch (how_) {
    case CloseBy::kOkButton:
      SendMessageW(ok, BM_CLICK, 0, 0);
      break;
    case CloseBy::kEnter:
      PostMessageW(ok, WM_KEYDOWN, VK_RETURN, 0);
      break;
    case CloseBy::kEscape:
      PostMessageW(ok, WM_KEYDOWN, VK_ESCAPE, 0);
      break;
    case CloseBy::kCloseBox:
      PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
  }
}

POINT Middle(const RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

POINT WorkAreaMiddle(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return Middle(monitor.rcWork);
}

}  // namespace melorin::testing
