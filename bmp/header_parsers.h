#pragma once

#include <cstdint>

#include "bitmap_info.h"
#include "byte_reader.h"

namespace melorin::bmp {

constexpr std::size_t kFileHeaderSize = 14;

enum HeaderSize : std::uint32_t {
  kCoreHeader = 12,
  kInfoHeader = 40,
  kInfoV2Header = 52,  // RGB masks
  kInfoV3Header = 56,  // RGBA masks
  kOs2Header = 64,
  kV4Header = 108,
  kV5Header = 124,
};

// The first phase of decoding: the file header, the bitmap header, the colour masks and the
// placement of the colour table and the pixels. Throws EReadError where the file ends inside
// them and EInvalidGraphic for anything this reader does not accept.
BitmapInfo ReadHeaders(const ByteReader& reader);

// Each fills the geometry, bit count, encoding, masks and colour-table size from a bitmap header
// of its kind that starts at kFileHeaderSize and is wholly inside the file.
void ReadCoreHeader(const ByteReader& reader, BitmapInfo& info);
void ReadInfoHeader(const ByteReader& reader, std::uint32_t headerSize, BitmapInfo& info);

}  // namespace melorin::bmp

namespace melorin::bmp {

// Checks shared by the header kinds; each throws EInvalidGraphic.
void RequireOnePlane(std::uint16_t planes);
void RequireBitCount(std::uint16_t bitCount);
// Entries of the colour table: colours used, where 0 means all 2^bitCount up to 8 bpp.
std::uint32_t TableEntries(int bitCount, std::uint32_t coloursUsed);

}  // namespace melorin::bmp
