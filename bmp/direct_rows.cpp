#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "row_unpackers.h"

namespace melorin::bmp {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "pixels are loaded as little-endian words");

namespace {

std::uint32_t Load32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

std::uint32_t Masked(std::uint32_t pixel, const PixelFormat& format) {
  return kOpaque | format.red.Widen(pixel) << 16 | format.green.Widen(pixel) << 8 |
         format.blue.Widen(pixel);
}

}  // namespace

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

}  // namespace melorin::bmp
