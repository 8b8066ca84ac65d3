#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <tmmintrin.h>
#endif

#include "pixel_decoders.h"

namespace melorin::bmp {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "pixels are loaded as little-endian words");

namespace {

// Turns one stored row into width pixels. The caller has checked that the row's bytes are in
// the file, so these loops check nothing and never throw.
using RowUnpacker = void (*)(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                             const PixelFormat& format) noexcept;

std::uint32_t Load32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

std::uint32_t Masked(std::uint32_t pixel, const PixelFormat& format) {
  return kOpaque | format.red.Widen(pixel) << 16 | format.green.Widen(pixel) << 8 |
         format.blue.Widen(pixel);
}

void UnpackRow1(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                const PixelFormat& format) noexcept {
  const std::uint32_t* expansion = format.bitExpansion.data();
  const std::int32_t wholeBytes = width / 8;
  for (std::int32_t i = 0; i < wholeBytes; ++i) {
    std::memcpy(out + 8 * i, expansion + 8 * row[i], 8 * sizeof(std::uint32_t));
  }
  const std::int32_t rest = width % 8;
  if (rest != 0)
    std::memcpy(out + 8 * wholeBytes, expansion + 8 * row[wholeBytes],
                static_cast<std::size_t>(rest) * sizeof(std::uint32_t));
}

void UnpackRow4(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                const PixelFormat& format) noexcept {
  const std::uint32_t* palette = format.palette.data();
  const std::int32_t pairs = width / 2;
  for (std::int32_t i = 0; i < pairs; ++i) {
    out[2 * i] = palette[row[i] >> 4];
    out[2 * i + 1] = palette[row[i] & 0x0F];
  }
  if (width % 2 != 0) out[width - 1] = palette[row[pairs] >> 4];
}

void UnpackRow8(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                const PixelFormat& format) noexcept {
  const std::uint32_t* palette = format.palette.data();
  for (std::int32_t x = 0; x < width; ++x) out[x] = palette[row[x]];
}

void UnpackRow16(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                 const PixelFormat& format) noexcept {
  for (std::int32_t x = 0; x < width; ++x) {
    out[x] = Masked(static_cast<std::uint32_t>(row[2 * x] | row[2 * x + 1] << 8), format);
  }
}

// Loads four bytes per pixel and drops the fourth, which belongs to the next pixel; the last
// pixel goes byte by byte because its fourth byte may lie past the end of the data.
void UnpackRow24(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                 const PixelFormat&) noexcept {
  if (width == 0) return;
  const std::int32_t last = width - 1;
  for (std::int32_t x = 0; x < last; ++x) out[x] = kOpaque | Load32(row + 3 * x);
  const std::uint8_t* p = row + 3 * last;
  out[last] = kOpaque | static_cast<std::uint32_t>(p[2]) << 16 |
              static_cast<std::uint32_t>(p[1]) << 8 | p[0];
}

void UnpackRow32(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                 const PixelFormat&) noexcept {
  std::int32_t x = 0;
#if defined(__SSE2__)
  // Stored bytes and output words may alias as far as the compiler knows, so it would not
  // vectorise this on its own.
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(kOpaque));
  for (; x + 4 <= width; x += 4) {
    const __m128i stored = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 4 * x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(stored, alpha));
  }
#endif
  for (; x < width; ++x) out[x] = kOpaque | Load32(row + 4 * x);
}

void UnpackRow32Masked(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                       const PixelFormat& format) noexcept {
  for (std::int32_t x = 0; x < width; ++x) out[x] = Masked(Load32(row + 4 * x), format);
}

#if defined(__x86_64__)

// Sixteen stored bytes hold five and a third pixels; one shuffle spreads the first four into
// words and the alpha byte is set on all four at once.
__attribute__((target("ssse3"))) void UnpackRow24Ssse3(const std::uint8_t* row, std::uint32_t* out,
                                                       std::int32_t width,
                                                       const PixelFormat& format) noexcept {
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(kOpaque));
  std::int32_t x = 0;
  // Six pixels ahead keeps the 16-byte load inside the row's own 3 * width bytes.
  for (; x + 6 <= width; x += 4) {
    const __m128i stored = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                     _mm_or_si128(_mm_shuffle_epi8(stored, spread), alpha));
  }
  UnpackRow24(row + 3 * x, out + x, width - x, format);
}

// UnpackRow24, or a version as fast as this processor allows.
RowUnpacker FastestRow24() {
  return __builtin_cpu_supports("ssse3") ? UnpackRow24Ssse3 : UnpackRow24;
}

#else

RowUnpacker FastestRow24() { return UnpackRow24; }

#endif

RowUnpacker ChooseUnpacker(const BitmapInfo& info, const PixelFormat& format) {
  switch (info.bitCount) {
    case 1:
      return UnpackRow1;
    case 4:
      return UnpackRow4;
    case 8:
      return UnpackRow8;
    case 16:
      return UnpackRow16;
    case 24:
      return FastestRow24();
    default:
      return format.standardMasks ? UnpackRow32 : UnpackRow32Masked;
  }
}

// Rows are padded to four bytes; the last one need not carry its padding.
bool HoldsRows(std::uint64_t available, std::uint64_t stride, std::uint64_t lastRow,
               std::uint64_t rows) {
  if (rows == 0) return true;
  if (available < lastRow) return false;
  return stride == 0 || rows - 1 <= (available - lastRow) / stride;
}

// Out of line and holding nothing that needs destroying, so that its calls need no cleanup should
// they throw: on the web each call that does need one goes through JavaScript, and this loop makes
// two calls a row.
[[gnu::noinline]] void AppendRows(const ByteReader& reader, const BitmapInfo& info,
                                  const PixelFormat& format, std::uint64_t stride,
                                  std::uint32_t* row, std::vector<std::uint32_t>& pixels) {
  const RowUnpacker unpack = ChooseUnpacker(info, format);
  for (std::int32_t y = 0; y < info.height; ++y) {
    const std::int32_t stored = info.topDown ? y : info.height - 1 - y;
    unpack(reader.At(info.pixelOffset + static_cast<std::size_t>(stored * stride)), row, info.width,
           format);
    pixels.insert(pixels.end(), row, row + info.width);
  }
}

}  // namespace

Image DecodeRows(const ByteReader& reader, const BitmapInfo& info, const PixelFormat& format,
                 const PixelBudget& budget) {
  const std::uint64_t rowBits = static_cast<std::uint64_t>(info.width) * info.bitCount;
  const std::uint64_t stride = (rowBits + 31) / 32 * 4;
  reader.Require(info.pixelOffset, 0);
  if (!HoldsRows(reader.Size() - info.pixelOffset, stride, (rowBits + 7) / 8, info.height)) {
    throw EReadError(kStreamReadError);
  }

  Image image;
  image.width = info.width;
  image.height = info.height;
  image.pixels = ReservePixels(info.width, info.height, budget);
  // Each row goes through a buffer that stays in cache, so the picture's memory is written once.
  std::vector<std::uint32_t> row(static_cast<std::size_t>(info.width));
  AppendRows(reader, info, format, stride, row.data(), image.pixels);
  return image;
}

}  // namespace melorin::bmp
