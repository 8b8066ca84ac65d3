#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client_pixels.h"
#include "geometry.h"

namespace melorin::testing {

// What a box showed, whether the board was showing behind it, and whether the page had been
// told of a failed start when it opened.
struct SeenBox {
  std::string kind;
  std::string caption;
  std::string text;
  bool boardShown = false;
  bool startFailed = false;
};

// The page as the window's calls left it (page.h, defined here in place of page_library.js).
// A box is closed as soon as it opens.
struct FakePage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  // The canvas, 0xRRGGBB row by row.
  ClientPixels board;
  // Whether every pixel put so far was fully opaque.
  bool opaque = true;
  bool boardShown = false;
  bool started = false;
  // Whether the page was told that the start failed.
  bool startFailed = false;
  int paintRequests = 0;
  // Every rectangle put on the canvas, in order.
  std::vector<TRect> puts;
  std::vector<SeenBox> boxes;
};

// The one page of the test program, fresh for each test (game_window.cpp).
FakePage& Page();
void ResetPage();

}  // namespace melorin::testing
