/*
 * Stands in for the browser page: the C functions the window calls record their effects in one
 * shared FakePage, which tests read through Page(). ResetPage assigns a fresh value to that same
 * object, so references to it stay valid but what they show is cleared.
 */
#include "fake_page.h"

#include <cstddef>

#include "page.h"

namespace melorin::testing {

FakePage& Page() {
  static FakePage page;
  return page;
}

void ResetPage() { Page() = FakePage(); }

}  // namespace melorin::testing

using melorin::testing::Page;

extern "C" {

void page_set_board_size(std::int32_t width, std::int32_t height) {
  Page().board.width = width;
  Page().board.height = height;
  // Pixels never put afterwards read as 0, which is black.
  Page().board.rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

void page_show_board() { Page().boardShown = true; }

void page_put_board(const std::uint8_t* pixels, std::int32_t width, std::int32_t, std::int32_t x,
                    std::int32_t y, std::int32_t w, std::int32_t h) {
  melorin::testing::ClientPixels& board = Page().board;
  for (std::int32_t row = y; row < y + h; ++row) {
    for (std::int32_t column = x; column < x + w; ++column) {
      // The source is indexed by the width passed in and the canvas by its own width; both use the
      // same row and column, so pixels points at the whole board and not at the rectangle.
      const std::uint8_t* rgba = pixels + (static_cast<std::size_t>(row) * width + column) * 4;
      // Once one pixel is not opaque the flag stays false until the page is reset or the flag is
      // set again.
      Page().opaque = Page().opaque && rgba[3] == 0xFF;
      board.rgb.at(static_cast<std::size_t>(row) * board.width + column) =
          std::uint32_t{rgba[0]} << 16 | std::uint32_t{rgba[1]} << 8 | rgba[2];
    }
  }
  Page().puts.push_back(melorin::Bounds(x, y, w, h));
}

void page_request_paint() { ++Page().paintRequests; }

void page_show_box(const char* kind, const char* caption, const char* text) {
  // Copies both flags as they are now, so a test can tell what had happened before the box opened.
  Page().boxes.push_back({kind, caption, text, Page().boardShown, Page().startFailed});
}

void page_start_failed() { Page().startFailed = true; }

void page_start_pointer() { Page().started = true; }

}  // extern "C"
