#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bitmap_info.h"
#include "byte_reader.h"
#include "colour_masks.h"

namespace melorin::bmp {

constexpr std::uint32_t kOpaque = 0xFF000000;

// Everything the row and RLE unpackers need to turn stored pixels into 0xFFRRGGBB.
struct PixelFormat {
  // The colour table, opaque. Indices past the table's end draw black: a file that uses them
  // is broken, and black is what an unset entry of a full table would hold.
  std::array<std::uint32_t, 256> palette;
  std::vector<std::uint32_t> bitExpansion;  // 1 bpp: the eight pixels of every byte value
  MaskChannel red;
  MaskChannel green;
  MaskChannel blue;
  bool standardMasks;  // 8-8-8 in the low three bytes: copy and set alpha
};

// Reads the colour table where the headers placed it (ReadHeaders checked it is in the file).
PixelFormat MakePixelFormat(const ByteReader& reader, const BitmapInfo& info);

}  // namespace melorin::bmp
