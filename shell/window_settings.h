#pragma once

#include <cstdint>

#include "form1.h"

namespace melorin::window {

// The main window's settings, the same on every system.

// The top-left outer corner, in screen pixels.
inline constexpr std::int32_t kLeft = 192;
inline constexpr std::int32_t kTop = 107;

// UTF-8; the quotation marks are part of the caption.
inline constexpr const char* kCaption = "Игра \"Мелорин\"";

// The win message's box; the error box takes the program's title instead.
inline constexpr const char* kInformationTitle = "Information";

// The frame the outer sizes FormCreate sets were made for: a 3-pixel dialog frame on every side
// and a 19-pixel title bar. What they leave is the client area the board needs.
inline constexpr std::int32_t kDialogFrame = 3;
inline constexpr std::int32_t kTitleBar = 19;

constexpr std::int32_t ClientWidthFor(std::int32_t outerWidth) {
  return outerWidth - 2 * kDialogFrame;
}
constexpr std::int32_t ClientHeightFor(std::int32_t outerHeight) {
  return outerHeight - kTitleBar - 2 * kDialogFrame;
}

inline constexpr std::int32_t kClientWidth = ClientWidthFor(TForm1::kOuterWidth);
inline constexpr std::int32_t kClientHeight = ClientHeightFor(TForm1::kOuterHeight);
static_assert(kClientWidth == 6 * TForm1::kCardSize && kClientHeight == 6 * TForm1::kCardSize,
              "the client area is the board");

}  // namespace melorin::window
