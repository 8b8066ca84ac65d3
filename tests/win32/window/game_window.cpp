/*
 * Plays a mouse against the game window and reads back the pixels it painted. A click on a card
 * becomes its centre point, then a press and a release that go through Send; SendMessageW returns
 * only once each message is handled, so the result can be checked straight after the call. Start
 * has to run before cards are clicked, since it sets up the game form. Grab lets pending painting
 * finish before it copies the client area.
 */
#include "game_window.h"

#include "board_checks.h"

namespace melorin::testing {

namespace {

struct ButtonMessages {
  UINT down;
  UINT up;
  WPARAM downKeys;
  // The released button is no longer among the held keys, so its MK_ flag is absent here.
  WPARAM upKeys;
};

ButtonMessages MessagesOf(int button) {
  switch (button) {
    case 1:
      return {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, 0};
    case 2:
      return {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, 0};
    case 3:
      return {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, 0};
    case 4:  // an X button's messages name the button in the key flags' high word
      return {WM_XBUTTONDOWN, WM_XBUTTONUP, MAKEWPARAM(MK_XBUTTON1, XBUTTON1),
              MAKEWPARAM(0, XBUTTON1)};
    default:
      return {WM_XBUTTONDOWN, WM_XBUTTONUP, MAKEWPARAM(MK_XBUTTON2, XBUTTON2),
              MAKEWPARAM(0, XBUTTON2)};
  }
}

}  // namespace

void GameWindow::Start() {
  application.CreateForm(game);
  window.Show();
}

void GameWindow::Send(UINT message, WPARAM keys, POINT at) {
  // Each coordinate is cut to 16 bits: x = -4 travels as 0xFFFC, which reads as -4 again only when
  // taken as signed.
  SendMessageW(Handle(), message, keys, MAKELPARAM(at.x, at.y));
}

void GameWindow::Click(POINT at, int button) {
  const ButtonMessages messages = MessagesOf(button);
  Send(messages.down, messages.downKeys, at);
  Send(messages.up, messages.upKeys, at);
}

void GameWindow::Click(const CardControl& card, int button) { Click(Centre(card), button); }

// What the system sends for two quick presses of the left button: the second press arrives
// as a double click, wherever the pointer then is within the double-click distance.
void GameWindow::DoubleClick(POINT first, POINT second) {
  Send(WM_LBUTTONDOWN, MK_LBUTTON, first);
  Send(WM_LBUTTONUP, 0, first);
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, second);
  Send(WM_LBUTTONUP, 0, second);
}

ClientPixels GameWindow::Grab() {
  UpdateWindow(Handle());
  RECT client;
  GetClientRect(Handle(), &client);
  ClientPixels pixels;
  pixels.width = client.right;
  pixels.height = client.bottom;
  pixels.rgb.resize(static_cast<std::size_t>(pixels.width) * pixels.height);

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = pixels.width;
  // A negative height stores the top row first, so pixel (x, y) is at y * width + x.
  info.bmiHeader.biHeight = -pixels.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const HDC window = GetDC(Handle());
  const HDC memory = CreateCompatibleDC(window);
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, pixels.width, pixels.height, window, 0, 0, SRCCOPY);
  // GDI may batch drawing calls; the bits are complete only after the flush.
  GdiFlush();
  const auto* rows = static_cast<const std::uint32_t*>(bits);
  // The top byte of a 32-bit BI_RGB pixel carries no colour, so it is masked off to leave
  // 0xRRGGBB.
  for (std::size_t i = 0; i < pixels.rgb.size(); ++i) pixels.rgb[i] = rows[i] & 0xFFFFFF;
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(Handle(), window);
  return pixels;
}

std::vector<bool> GameWindow::CardVisibility() const {
  // Qualified because the member of the same name would hide the free function.
  return melorin::testing::CardVisibility(window.Controls());
}

POINT Centre(const CardControl& card) { return {card.Left() + 25, card.Top() + 25}; }

}  // namespace melorin::testing
