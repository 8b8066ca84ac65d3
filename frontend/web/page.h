#pragma once

#include <cstdint>

// The page's functions the window calls (page_library.js).
extern "C" {
void page_set_board_size(std::int32_t width, std::int32_t height);
void page_show_board();
// Puts the rectangle (x, y, w, h) of width x height RGBA pixels onto the board's canvas.
void page_put_board(const std::uint8_t* pixels, std::int32_t width, std::int32_t height,
                    std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
// Asks for melorin_paint once the present event has been handled.
void page_request_paint();
// Shows the modal box ("information" or "error") and returns once it has closed.
void page_show_box(const char* kind, const char* caption, const char* text);
// Tells the page that the start failed on the picture being read, as its error box opens.
void page_start_failed();
// Lets the board's pointer through to the window and marks the page as started.
void page_start_pointer();
}
