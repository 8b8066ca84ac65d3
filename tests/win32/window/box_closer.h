#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace melorin::testing {

// What a message box of the thread showed while it was open.
struct SeenBox {
  std::wstring caption;
  std::wstring text;
  HICON icon = nullptr;
  std::vector<std::wstring> buttons;
  int defaultButton = 0;  // its control id, 0 for none
  HWND owner = nullptr;
  bool ownerEnabled = false;
  // Whether the text, in the box's own font, fits the field the box gave it.
  bool textFits = false;
  RECT frame{};
};

// The ways a player closes a message box.
enum class CloseBy { kOkButton, kEnter, kEscape, kCloseBox };

// For as long as it lives, closes every message box of the thread as soon as the box's own
// loop runs: records what the box shows, runs whileOpen, then closes the box the way given.
class BoxCloser {
 public:
  explicit BoxCloser(CloseBy how = CloseBy::kOkButton, std::function<void()> whileOpen = {});
  ~BoxCloser();
  BoxCloser(const BoxCloser&) = delete;
  BoxCloser& operator=(const BoxCloser&) = delete;

  const std::vector<SeenBox>& Seen() const { return seen_; }

 private:
  static LRESULT CALLBACK WatchActivation(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK Messenger(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Close(HWND box);

  CloseBy how_;
  std::function<void()> whileOpen_;
  std::vector<SeenBox> seen_;
  HHOOK hook_ = nullptr;
  HWND messenger_ = nullptr;
};

// The middle of a rectangle, and of the work area of the screen a window lies on.
POINT Middle(const RECT& rect);
POINT WorkAreaMiddle(HWND window);

}  // namespace melorin::testing
