#include "bmp_writer.h"

namespace melorin::bmpwriter {

namespace {

int LowestBit(std::uint32_t mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1u) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

std::uint32_t ChannelMax(std::uint32_t mask) { return mask >> LowestBit(mask); }

// Scales value from 0..fromMax to 0..toMax, rounding to nearest.
std::uint32_t Rescale(std::uint64_t value, std::uint64_t fromMax, std::uint64_t toMax) {
  if (fromMax == 0) return 0;
  return static_cast<std::uint32_t>((value * toMax + fromMax / 2) / fromMax);
}

std::uint32_t Encode(std::uint32_t channel8, std::uint32_t mask) {
  return Rescale(channel8, 255, ChannelMax(mask)) << LowestBit(mask);
}

std::uint32_t Decode(std::uint32_t pixel, std::uint32_t mask) {
  return Rescale((pixel & mask) >> LowestBit(mask), ChannelMax(mask), 255);
}

void PackRow(const std::uint32_t* values, std::int32_t width, int bitCount, std::uint8_t* out) {
  for (std::int32_t x = 0; x < width; ++x) {
    const std::uint32_t v = values[x];
    switch (bitCount) {
      case 1:
      case 2:
      case 4: {
        const int perByte = 8 / bitCount;
        const int shift = 8 - bitCount * (x % perByte + 1);
        out[x / perByte] |= static_cast<std::uint8_t>((v & ((1u << bitCount) - 1)) << shift);
        break;
      }
      case 8:
        out[x] = static_cast<std::uint8_t>(v);
        break;
      default:
        for (int b = 0; b < bitCount / 8; ++b) {
          out[x * (bitCount / 8) + b] = static_cast<std::uint8_t>(v >> (8 * b));
        }
    }
  }
}

}  // namespace

std::size_t RowStride(std::int32_t width, int bitCount) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
}

Bytes PackRows(const std::vector<std::uint32_t>& values, std::int32_t width, std::int32_t height,
               int bitCount, bool topDown) {
  const std::size_t stride = RowStride(width, bitCount);
  Bytes out(stride * static_cast<std::size_t>(height), 0);
  for (std::int32_t y = 0; y < height; ++y) {
    const std::int32_t stored = topDown ? y : height - 1 - y;
    PackRow(values.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), width,
            bitCount, out.data() + static_cast<std::size_t>(stored) * stride);
  }
  return out;
}

std::uint32_t ApplyMasks(std::uint32_t rgb, const Masks& masks) {
  return Encode((rgb >> 16) & 0xFF, masks.red) | Encode((rgb >> 8) & 0xFF, masks.green) |
         Encode(rgb & 0xFF, masks.blue);
}

std::uint32_t ExpandMasked(std::uint32_t pixel, const Masks& masks) {
  return Decode(pixel, masks.red) << 16 | Decode(pixel, masks.green) << 8 |
         Decode(pixel, masks.blue);
}

}  // namespace melorin::bmpwriter
