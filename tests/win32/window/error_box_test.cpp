#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "box_checks.h"
#include "box_closer.h"
#include "broken_starts.h"
#include "exception.h"
#include "game_window.h"
#include "system_words_win32.h"
#include "wide_text.h"

namespace melorin::testing {
namespace {

std::wstring WorkingDirectory() {
  std::wstring path(GetCurrentDirectoryW(0, nullptr), L'\0');
  path.resize(GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data()));
  return path;
}

// The program file's name without ".exe": the application title.
std::wstring ProgramTitle() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::filesystem::path(path).stem().wstring();
}

// The system's reason for a code as the error box ends with it.
std::wstring Reason(DWORD code) { return system::Utf8ToWide(SystemReason(code)) + L"."; }

// The error box's text in the running system's words, %1 standing for the working directory.
std::wstring MessageOf(BrokenStart fault) {
  switch (fault) {
    case BrokenStart::kNoRavuFolder:
      return L"Cannot open file \"%1\\ravu\\1.bmp\". " + Reason(ERROR_PATH_NOT_FOUND);
    case BrokenStart::kNoCoverFile:
      return L"Cannot open file \"%1\\ravu\\def.bmp\". " + Reason(ERROR_FILE_NOT_FOUND);
    case BrokenStart::kShortFaceFile:
      return L"Stream read error.";
    case BrokenStart::kCoverNotABitmap:
      return L"Bitmap image is not valid.";
  }
  return {};
}

// A failing set-up shows one error box before the window appears; then the window opens with
// what was built and no press changes anything.
TEST(ErrorBoxTest, AFailingSetUpIsReportedOnceAndLeavesAWindowThatIgnoresPresses) {
  for (const BrokenStartCase& c : kBrokenStarts) {
    SCOPED_TRACE(c.name);
    BrokenStartWindow<GameWindow> start(c);
    GameWindow& game = start.game;
    bool windowShownWithBox = true;
    BoxCloser closer(CloseBy::kOkButton,
                     [&] { windowShownWithBox = IsWindowVisible(game.Handle()) != FALSE; });
    game.Start();

    ASSERT_EQ(closer.Seen().size(), 1u);
    const SeenBox& box = closer.Seen()[0];
    std::wstring text = MessageOf(c.fault);
    if (const std::size_t at = text.find(L"%1"); at != std::wstring::npos) {
      text.replace(at, 2, WorkingDirectory());
    }
    EXPECT_EQ(box.caption, ProgramTitle());
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_ERROR));
    EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(box.owner, nullptr) << "no window is active yet";
    EXPECT_FALSE(windowShownWithBox);

    EXPECT_TRUE(IsWindowVisible(game.Handle()));
    EXPECT_TRUE(IsWindowEnabled(game.Handle()));
    RECT client;
    GetClientRect(game.Handle(), &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 300);
    start.ExpectTheBuiltCardsIgnoreEveryPress(closer, {1, 2, 3});
  }
}

// Whatever a message's handling throws is shown in the error box, over the window in use, and
// the window goes on with the next message.
TEST(ErrorBoxTest, AnExceptionEscapingAMessageIsReportedAndTheWindowGoesOn) {
  const struct {
    const char* kind;
    std::function<void()> raise;
    std::wstring text;
  } cases[] = {
      {"Exception", [] { throw EReadError("Stream read error"); }, L"Stream read error."},
      {"std::exception", [] { throw std::runtime_error("out of cards"); }, L"out of cards."},
      {"anything else", [] { throw 42; }, L"Unknown error."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    GameWindow game;
    game.window.Show();
    TCloseImage& thrower = game.window.Controls().Place();
    thrower.SetWidth(50);
    thrower.SetHeight(50);
    int pressed = 0;
    thrower.SetOnMouseDown(
        [&](CardControl&, TMouseButton, TShiftState, std::int32_t, std::int32_t) {
          ++pressed;
          c.raise();
        });
    BoxCloser closer;
    game.Click({10, 10}, 2);
    game.Click({10, 10}, 2);
    EXPECT_EQ(pressed, 2);
    ASSERT_EQ(closer.Seen().size(), 2u);
    const SeenBox& box = closer.Seen()[0];
    EXPECT_EQ(box.caption, ProgramTitle());
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_ERROR));
    EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(box.owner, game.Handle()) << "the box is not kept above the window in use";
    EXPECT_FALSE(box.ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(game.Handle()));
  }
}

}  // namespace
}  // namespace melorin::testing
