#include "bmp_headers.h"

#include <limits>

#include "exception.h"

namespace melorin::bmp {

namespace {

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

// Checks shared by the header kinds; each throws EInvalidGraphic.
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

// Entries of the colour table: colours used, where 0 means all 2^bitCount up to 8 bpp.
std::uint32_t TableEntries(int bitCount, std::uint32_t coloursUsed) {
  if (bitCount > 8 || coloursUsed != 0) return coloursUsed;
  return 1u << bitCount;
}

// One run of set bits, or none.
bool IsContiguous(std::uint32_t mask) {
  if (mask == 0) return true;
  const std::uint32_t low = mask & (~mask + 1);
  const std::uint64_t shifted = static_cast<std::uint64_t>(mask) + low;  // carries out the run
  return (shifted & mask) == 0;
}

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
