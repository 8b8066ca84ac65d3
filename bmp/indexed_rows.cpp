#include <cstring>

#include "row_unpackers.h"

namespace melorin::bmp {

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

}  // namespace melorin::bmp
