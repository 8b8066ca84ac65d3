#include <limits>

#include "header_parsers.h"

namespace melorin::bmp {

namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;  // on OS/2: Huffman 1D, which nobody reads

Encoding ReadEncoding(std::uint32_t compression, std::uint32_t headerSize, int bitCount) {
  if (compression == kBiRgb) return Encoding::kRgb;
  if (compression == kBiRle8 && bitCount == 8) return Encoding::kRle8;
  if (compression == kBiRle4 && bitCount == 4) return Encoding::kRle4;
  if (compression == kBiBitfields && headerSize != kOs2Header && (bitCount == 16 || bitCount == 32))
    return Encoding::kBitfields;
  throw EInvalidGraphic(kInvalidBitmap);
}

bool HoldsMasks(std::uint32_t headerSize) {
  return headerSize >= kInfoV2Header && headerSize != kOs2Header;
}

}  // namespace

// The information header and its longer kinds:
//   +0   UINT32  header size: 40, 52, 56, 64 (OS/2 2.x), 108 (v4) or 124 (v5)
//   +4   INT32   width in pixels
//   +8   INT32   height in pixels; negative for rows stored top-down
//   +12  UINT16  colour planes (1)
//   +14  UINT16  bits per pixel
//   +16  UINT32  compression: 0 none, 1 RLE8, 2 RLE4, 3 bit-field masks
//   +20  UINT32  size of the pixel data (unreliable, not used)
//   +24  INT32   horizontal pixels per metre
//   +28  INT32   vertical pixels per metre
//   +32  UINT32  colours used (0: all 2^bpp up to 8 bpp)
//   +36  UINT32  colours important
// 52 and more, except OS/2's 64 whose further fields are about halftoning:
//   +40  UINT32  red mask
//   +44  UINT32  green mask
//   +48  UINT32  blue mask
//   +52  UINT32  alpha mask (56 and more; never drawn)
//   +56  ...     colour space, end points, gamma, intent, profile (ignored)
// After a 40-byte header with bit-field compression the three masks follow the header.
void ReadInfoHeader(const ByteReader& reader, std::uint32_t headerSize, BitmapInfo& info) {
  const std::size_t at = kFileHeaderSize;
  const std::int32_t width = reader.I32(at + 4);
  const std::int32_t height = reader.I32(at + 8);
  RequireOnePlane(reader.U16(at + 12));
  const std::uint16_t bitCount = reader.U16(at + 14);
  RequireBitCount(bitCount);
  const Encoding encoding = ReadEncoding(reader.U32(at + 16), headerSize, bitCount);

  if (width < 0 || height == std::numeric_limits<std::int32_t>::min()) {
    throw EInvalidGraphic(kInvalidBitmap);
  }
  info.width = width;
  info.height = height < 0 ? -height : height;
  info.topDown = height < 0;
  info.bitCount = bitCount;
  info.encoding = encoding;
  if (info.topDown && info.IsRle()) throw EInvalidGraphic(kInvalidBitmap);

  const std::uint32_t coloursUsed = reader.U32(at + 32);
  info.paletteEntries = TableEntries(bitCount, coloursUsed);
  info.paletteSizedByDepth = bitCount <= 8 && coloursUsed == 0;
  if (encoding == Encoding::kBitfields && HoldsMasks(headerSize)) {
    info.masks = {reader.U32(at + 40), reader.U32(at + 44), reader.U32(at + 48)};
  }
}

}  // namespace melorin::bmp
