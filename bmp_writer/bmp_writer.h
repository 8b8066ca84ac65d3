#pragma once

// Builds BMP files byte by byte for the reader's tests, the fuzzer's seeds and the benchmark.
// Every field is written exactly as given, so a test can make any broken file as easily as a
// good one; fields left unset are computed from the rest the way a careful writer would.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace melorin::bmpwriter {

using Bytes = std::vector<std::uint8_t>;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3 };

// Bitmap header sizes: core, info, info v2 (RGB masks), v3 (RGBA masks), OS/2 2.x, v4, v5.
enum HeaderSize : std::uint32_t {
  kCore = 12,
  kInfo = 40,
  kInfoV2 = 52,
  kInfoV3 = 56,
  kOs2 = 64,
  kV4 = 108,
  kV5 = 124
};

constexpr std::size_t kFileHeaderSize = 14;

struct Masks {
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
  std::uint32_t alpha = 0;
};

constexpr Masks kMasks555{0x7C00, 0x03E0, 0x001F, 0};
constexpr Masks kMasks565{0xF800, 0x07E0, 0x001F, 0};
constexpr Masks kMasks888{0x00FF0000, 0x0000FF00, 0x000000FF, 0};
constexpr Masks kMasks8888{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};

// One whole file. Colours are 0x00RRGGBB.
struct Layout {
  char signature[2] = {'B', 'M'};
  // Any value is written; the fields that fit are filled, and sizes past 124 bytes get only
  // the 124 bytes of the longest kind.
  std::uint32_t headerSize = kInfo;
  std::int32_t width = 0;
  std::int32_t height = 0;  // written as is: negative means top-down (core: low 16 bits)
  std::uint16_t planes = 1;
  std::uint16_t bitCount = 24;
  std::uint32_t compression = kRgb;
  std::vector<std::uint32_t> palette;  // written after the header (and masks)
  // Written into the header when it has room for masks (52 bytes and up); after a 40-byte
  // header only when compression is kBitfields (three masks, no alpha).
  std::optional<Masks> masks;
  Bytes pixelData;  // as stored: rows or an RLE stream

  std::optional<std::uint32_t> clrUsed;    // default: palette.size()
  std::optional<std::uint32_t> offBits;    // default: where the pixel data is placed
  std::optional<std::uint32_t> fileSize;   // default: the real size
  std::optional<std::uint32_t> imageSize;  // default: pixelData.size()
  std::uint32_t gapBeforePixels = 0;       // zero bytes between the colour table and the pixels
  std::optional<std::size_t> truncateTo;   // cut the finished file to this many bytes
};

// Serialises the layout. Never fails: nonsense in, nonsense out.
Bytes Build(const Layout& layout);

// Bytes per stored row for a width and bit count, padded to four bytes.
std::size_t RowStride(std::int32_t width, int bitCount);

// Stores values (top row first, width * height of them) as padded rows, bottom row first unless
// topDown. Each value is a colour-table index for 1, 4 and 8 bpp, the raw 16 or 32-bit pixel for
// 16 and 32 bpp, and 0xRRGGBB for 24 bpp.
Bytes PackRows(const std::vector<std::uint32_t>& values, std::int32_t width, std::int32_t height,
               int bitCount, bool topDown = false);

// A 0xRRGGBB colour as a pixel value through masks, each channel scaled to its mask's width.
std::uint32_t ApplyMasks(std::uint32_t rgb, const Masks& masks);

// The colour a reader should make of a masked pixel: each channel widened to 8 bits over the
// full range (a 5-bit 31 becomes 255), as 0xRRGGBB.
std::uint32_t ExpandMasked(std::uint32_t pixel, const Masks& masks);

// Encodes indices (top row first) as an RLE8 or RLE4 stream, bottom row first, with encoded and
// absolute runs, an end of line after every row but the last and an end of bitmap.
Bytes EncodeRle8(const std::vector<std::uint8_t>& indices, std::int32_t width, std::int32_t height);
Bytes EncodeRle4(const std::vector<std::uint8_t>& indices, std::int32_t width, std::int32_t height);

// A ready file of colours (top row first): 24 bpp, or 16/32 bpp with kBitfields and masks.
Layout DirectColour(const std::vector<std::uint32_t>& rgb, std::int32_t width, std::int32_t height,
                    int bitCount, const std::optional<Masks>& masks = std::nullopt,
                    std::uint32_t headerSize = kInfo, bool topDown = false);

// A ready file of colour-table indices (top row first) at 1, 4 or 8 bpp, uncompressed, or RLE4 /
// RLE8 when compression says so (bottom-up then, as the format demands).
Layout Indexed(const std::vector<std::uint8_t>& indices, std::int32_t width, std::int32_t height,
               int bitCount, const std::vector<std::uint32_t>& palette,
               std::uint32_t compression = kRgb, std::uint32_t headerSize = kInfo,
               bool topDown = false);

// Little-endian stores into a built file, for corrupting one field after Build.
void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value);
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value);

// Writes bytes to a file, throwing std::runtime_error on failure.
void WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace melorin::bmpwriter
