#include "colour_masks.h"
#include "header_parsers.h"

namespace melorin::bmp {

namespace {

constexpr ColourMasks kDefault16{0x7C00, 0x03E0, 0x001F};  // 5-5-5, top bit unused
constexpr ColourMasks kDefault32{0x00FF0000, 0x0000FF00, 0x000000FF};

[[noreturn]] void Invalid() { throw EInvalidGraphic(kInvalidBitmap); }

bool IsKnownHeaderSize(std::uint32_t size) {
  switch (size) {
    case kCoreHeader:
    case kInfoHeader:
    case kInfoV2Header:
    case kInfoV3Header:
    case kOs2Header:
    case kV4Header:
    case kV5Header:
      return true;
    default:
      return false;
  }
}

bool FitsPixel(std::uint32_t mask, int bitCount) {
  return bitCount == 32 || (mask >> bitCount) == 0;
}

void CheckMasks(const BitmapInfo& info) {
  for (std::uint32_t mask : {info.masks.red, info.masks.green, info.masks.blue}) {
    if (!IsContiguous(mask) || !FitsPixel(mask, info.bitCount)) Invalid();
  }
}

// Masks, colour table and pixels follow one another from the end of the bitmap header.
void PlaceTables(const ByteReader& reader, std::uint32_t headerSize, BitmapInfo& info) {
  std::size_t at = kFileHeaderSize + headerSize;
  if (info.encoding == Encoding::kBitfields && headerSize == kInfoHeader) {
    info.masks = {reader.U32(at), reader.U32(at + 4), reader.U32(at + 8)};
    at += 12;
  } else if (info.encoding != Encoding::kBitfields) {
    info.masks = info.bitCount == 16 ? kDefault16 : kDefault32;
  }
  if (info.bitCount == 16 || info.bitCount == 32) CheckMasks(info);

  if (info.pixelOffset < at) Invalid();  // pixels inside the headers
  // Writers that forgot to count the colour table point the offset at the end of the headers;
  // the whole table still follows them, and the pixels follow the table.
  const bool indexed = info.bitCount <= 8;
  const bool offsetSkipsTable = indexed && info.pixelOffset == at;
  if (!offsetSkipsTable && (!indexed || info.paletteSizedByDepth)) {
    // Writers that leave the count to the bit depth but store fewer entries put the pixels
    // right after the entries they wrote: the table ends where the pixels begin. Above 8 bpp
    // the table is never drawn, so a count that overruns the pixels cannot spoil them either.
    const std::uint64_t room = (info.pixelOffset - at) / info.paletteEntrySize;
    if (info.paletteEntries > room) info.paletteEntries = static_cast<std::uint32_t>(room);
  }
  const std::uint64_t tableBytes =
      static_cast<std::uint64_t>(info.paletteEntries) * info.paletteEntrySize;
  reader.Require(at, tableBytes);
  info.paletteOffset = at;
  if (offsetSkipsTable) info.pixelOffset = at + tableBytes;
  if (info.pixelOffset < at + tableBytes) Invalid();  // pixels inside the colour table
}

}  // namespace

void RequireOnePlane(std::uint16_t planes) {
  if (planes != 1) Invalid();
}

void RequireBitCount(std::uint16_t bitCount) {
  switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      return;
    default:
      Invalid();
  }
}

std::uint32_t TableEntries(int bitCount, std::uint32_t coloursUsed) {
  if (bitCount > 8 || coloursUsed != 0) return coloursUsed;
  return 1u << bitCount;
}

// The file header, 14 bytes:
//   +0   UINT16  signature "BM"
//   +2   UINT32  file size (unreliable, not used)
//   +6   UINT16  reserved
//   +8   UINT16  reserved
//   +10  UINT32  offset of the pixel data from the start of the file
// followed by the bitmap header, whose first UINT32 is its own size and so its kind.
BitmapInfo ReadHeaders(const ByteReader& reader) {
  reader.Require(0, kFileHeaderSize);
  if (reader.U8(0) != 'B' || reader.U8(1) != 'M') Invalid();
  BitmapInfo info;
  info.pixelOffset = reader.U32(10);

  const std::uint32_t headerSize = reader.U32(kFileHeaderSize);
  if (!IsKnownHeaderSize(headerSize)) Invalid();
  reader.Require(kFileHeaderSize, headerSize);
  if (headerSize == kCoreHeader) {
    ReadCoreHeader(reader, info);
  } else {
    ReadInfoHeader(reader, headerSize, info);
  }
  PlaceTables(reader, headerSize, info);
  return info;
}

}  // namespace melorin::bmp
