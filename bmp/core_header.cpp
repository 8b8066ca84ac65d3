#include "header_parsers.h"

namespace melorin::bmp {

// The OS/2 1.x core header, 12 bytes:
//   +0   UINT32  header size (12)
//   +4   UINT16  width in pixels
//   +6   UINT16  height in pixels; rows are always stored bottom-up
//   +8   UINT16  colour planes (1)
//   +10  UINT16  bits per pixel
// Pixels are never compressed; up to 8 bpp a full colour table of 2^bpp three-byte
// entries (blue, green, red) follows.
void ReadCoreHeader(const ByteReader& reader, BitmapInfo& info) {
  const std::size_t at = kFileHeaderSize;
  info.width = reader.U16(at + 4);
  info.height = reader.U16(at + 6);
  RequireOnePlane(reader.U16(at + 8));
  const std::uint16_t bitCount = reader.U16(at + 10);
  RequireBitCount(bitCount);
  info.bitCount = bitCount;
  info.encoding = Encoding::kRgb;
  info.paletteEntries = TableEntries(bitCount, 0);
  info.paletteSizedByDepth = bitCount <= 8;
  info.paletteEntrySize = 3;
}

}  // namespace melorin::bmp
