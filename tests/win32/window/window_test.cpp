#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_window.h"
#include "picture_files.h"

namespace melorin::testing {
namespace {

RECT OuterRect(HWND window) {
  RECT outer;
  GetWindowRect(window, &outer);
  return outer;
}

SIZE ClientSize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// The window menu's commands of the system's standard set, in their order.
std::vector<UINT> WindowMenu(HWND window) {
  const HMENU menu = GetSystemMenu(window, FALSE);
  std::vector<UINT> commands;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    const UINT command = GetMenuItemID(menu, i);
    for (const UINT standard : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}) {
      if (command == standard) commands.push_back(command);
    }
  }
  return commands;
}

// The colour at the middle of an icon drawn at its own size.
COLORREF MiddleOf(HICON icon, int side) {
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, side, side);
  const HGDIOBJ previous = SelectObject(memory, bitmap);
  DrawIconEx(memory, 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
  const COLORREF middle = GetPixel(memory, side / 2, side / 2);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return middle;
}

TEST(WindowTest, IsAHiddenDialogFramedWindowOfClassTForm1WithTheGamesCaption) {
  TApplication application;
  TForm form(application);
  const HWND window = form.Handle();
  ASSERT_NE(window, nullptr);

  wchar_t className[32] = {};
  GetClassNameW(window, className, 32);
  EXPECT_EQ(std::wstring(className), L"TForm1");
  EXPECT_TRUE(GetClassLongPtrW(window, GCL_STYLE) & CS_DBLCLKS);
  EXPECT_EQ(GetClassLongPtrW(window, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);

  wchar_t caption[64] = {};
  GetWindowTextW(window, caption, 64);
  EXPECT_EQ(std::wstring(caption), L"Игра \"Мелорин\"");

  // A caption with the window menu and close button, a frame that does not resize, no
  // minimise or maximise button and no scroll bars; a dialog's frame, on the taskbar.
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_VSCROLL | WS_HSCROLL |
                        WS_CHILD));
  const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_DLGMODALFRAME);
  EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
  EXPECT_FALSE(exStyle & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_CONTEXTHELP));
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
  EXPECT_EQ(GetMenu(window), nullptr);

  EXPECT_EQ(WindowMenu(window), (std::vector<UINT>{SC_MOVE, SC_CLOSE}));
  EXPECT_FALSE(IsWindowVisible(window));
  const RECT outer = OuterRect(window);
  EXPECT_EQ(outer.left, 192);
  EXPECT_EQ(outer.top, 107);
}

// The flower, at the sizes the system asks for, for the title bar and for the taskbar.
TEST(WindowTest, CarriesTheFlowerIconBigAndSmall) {
  TApplication application;
  TForm form(application);
  const struct {
    int index;
    int side;
  } icons[] = {{GCLP_HICON, GetSystemMetrics(SM_CXICON)},
               {GCLP_HICONSM, GetSystemMetrics(SM_CXSMICON)}};
  for (const auto& expected : icons) {
    SCOPED_TRACE(expected.side);
    const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(form.Handle(), expected.index));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colours{};
    GetObjectW(info.hbmColor, sizeof colours, &colours);
    EXPECT_EQ(colours.bmWidth, expected.side);
    EXPECT_EQ(colours.bmHeight, expected.side);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    const COLORREF middle = MiddleOf(icon, expected.side);
    EXPECT_TRUE(GetRValue(middle) > 200 && GetGValue(middle) > 150 && GetBValue(middle) < 150)
        << "a yellow heart, not " << std::hex << middle;
  }
}

// The outer size that leaves a client area of this size inside the window's frame, as thick as
// the running system draws it.
SIZE OuterSizeFor(SIZE client) {
  RECT outer{0, 0, client.cx, client.cy};
  AdjustWindowRectEx(&outer, TForm::kStyle, FALSE, TForm::kExStyle);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// Started normally, the window shows at its corner with the board's client area of 300 x 300,
// whatever frame the system draws; with the 3-pixel frame and the 19-pixel title bar the game
// was made for, its outer size is 306 x 325.
TEST(WindowTest, OpensAtItsCornerWithTheBoardsClientArea) {
  PictureFiles files;
  files.WriteBoard();
  GameWindow game;
  game.Start();
  const HWND window = game.Handle();
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_FALSE(IsIconic(window) || IsZoomed(window));
  const RECT outer = OuterRect(window);
  EXPECT_EQ(outer.left, 192);
  EXPECT_EQ(outer.top, 107);
  const SIZE client = ClientSize(window);
  EXPECT_EQ(client.cx, 300);
  EXPECT_EQ(client.cy, 300);
  const SIZE expected = OuterSizeFor({300, 300});
  EXPECT_EQ(outer.right - outer.left, expected.cx);
  EXPECT_EQ(outer.bottom - outer.top, expected.cy);
  if (GetSystemMetrics(SM_CXDLGFRAME) == 3 && GetSystemMetrics(SM_CYCAPTION) == 19) {
    EXPECT_EQ(outer.right - outer.left, 306);
    EXPECT_EQ(outer.bottom - outer.top, 325);
  }
  // The 72 cards are graphic controls of the window, not windows of their own.
  EXPECT_EQ(game.window.Controls().Controls().size(), 72u);
  EXPECT_EQ(GetWindow(window, GW_CHILD), nullptr);
}

// An outer width or height, made for the 3-pixel frame and the 19-pixel title bar, sets the
// client width or height it leaves there; the window keeps its corner and its other side.
TEST(WindowTest, TurnsEachOuterSizeIntoTheClientSizeItLeavesWhereverItIs) {
  const struct {
    int width, height;
    SIZE client;
  } cases[] = {{306, 325, {300, 300}}, {406, 225, {400, 200}}, {350, 400, {344, 375}}};
  TApplication application;
  TForm form(application);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const SIZE before = ClientSize(form.Handle());
    form.SetWidth(c.width);
    EXPECT_EQ(ClientSize(form.Handle()).cx, c.client.cx);
    EXPECT_EQ(ClientSize(form.Handle()).cy, before.cy);
    form.SetHeight(c.height);
    const SIZE client = ClientSize(form.Handle());
    EXPECT_EQ(client.cx, c.client.cx);
    EXPECT_EQ(client.cy, c.client.cy);
    const RECT outer = OuterRect(form.Handle());
    EXPECT_EQ(outer.left, 192);
    EXPECT_EQ(outer.top, 107);
    const SIZE expected = OuterSizeFor(c.client);
    EXPECT_EQ(outer.right - outer.left, expected.cx);
    EXPECT_EQ(outer.bottom - outer.top, expected.cy);
  }
}

bool loopTimedOut = false;

void CALLBACK EndLoop(HWND, UINT, UINT_PTR, DWORD) {
  loopTimedOut = true;
  PostQuitMessage(0);
}

// Closing the main window ends the message loop.
TEST(WindowTest, ClosingTheWindowEndsTheMessageLoop) {
  GameWindow game;
  PostMessageW(game.Handle(), WM_CLOSE, 0, 0);
  const UINT_PTR timer = SetTimer(nullptr, 0, 5000, &EndLoop);
  game.application.Run();
  KillTimer(nullptr, timer);
  EXPECT_FALSE(loopTimedOut) << "the loop went on after the window closed";
  EXPECT_EQ(game.Handle(), nullptr);
  // The loop took the quit message: none is left to end a later loop early.
  MSG left;
  EXPECT_FALSE(PeekMessageW(&left, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
}  // namespace melorin::testing
