#include "row_unpackers.h"

#if defined(__x86_64__)
#include <tmmintrin.h>
#endif

namespace melorin::bmp {

#if defined(__x86_64__)

namespace {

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

}  // namespace

RowUnpacker FastestRow24() {
  return __builtin_cpu_supports("ssse3") ? UnpackRow24Ssse3 : UnpackRow24;
}

#else

RowUnpacker FastestRow24() { return UnpackRow24; }

#endif

}  // namespace melorin::bmp
