#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bmp_headers.h"
#include "byte_reader.h"

// How stored pixels become 0xFFRRGGBB: the colour table and the bit-field masks.

namespace melorin::bmp {

// One colour channel of a bit-field pixel: where its bits sit and how they widen to 8 bits
// over the full range, so the largest value of any width becomes 255 (31 of 5 bits too).
class MaskChannel {
 public:
  explicit MaskChannel(std::uint32_t mask);

  std::uint32_t Widen(std::uint32_t pixel) const {
    const std::uint32_t value = (pixel & mask_) >> shift_;
    return value < table_.size() ? table_[value] : WidenWide(value);
  }

 private:
  std::uint32_t WidenWide(std::uint32_t value) const;

  std::uint32_t mask_;
  int shift_ = 0;
  std::uint32_t max_ = 0;
  std::vector<std::uint8_t> table_;  // every value of channels up to 16 bits wide
};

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
