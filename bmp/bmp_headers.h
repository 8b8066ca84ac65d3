#pragma once

#include <cstddef>
#include <cstdint>

#include "byte_reader.h"

// The first phase of decoding: what the file header, the bitmap header and the colour masks say
// about the pixels, and where the colour table and the pixels lie in the file.

namespace melorin::bmp {

enum class Encoding { kRgb, kBitfields, kRle8, kRle4 };

struct ColourMasks {
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
};

// What the headers say about the pixels, checked for consistency but not yet against the pixel
// data itself.
struct BitmapInfo {
  std::int32_t width = 0;
  std::int32_t height = 0;  // rows, never negative: the sign went into topDown
  bool topDown = false;
  int bitCount = 0;
  Encoding encoding = Encoding::kRgb;
  ColourMasks masks;  // used at 16 and 32 bpp

  std::uint32_t paletteEntries = 0;  // as the header sizes the colour table
  bool paletteSizedByDepth = false;  // the header named no count: 2^bitCount entries at most
  std::size_t paletteEntrySize = 4;  // 3 after the core header
  std::size_t paletteOffset = 0;
  std::size_t pixelOffset = 0;

  bool IsRle() const { return encoding == Encoding::kRle8 || encoding == Encoding::kRle4; }
};

// Reads the headers and places the colour table and the pixels. Throws EReadError where the
// file ends inside them and EInvalidGraphic for anything this reader does not accept.
BitmapInfo ReadHeaders(const ByteReader& reader);

}  // namespace melorin::bmp
