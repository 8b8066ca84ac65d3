#include "test_patterns.h"

#include <algorithm>
#include <cstddef>

namespace melorin::bench {

namespace {

// xorshift32: fast, and the same sequence everywhere.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  std::int32_t Below(std::int32_t bound) {
    return static_cast<std::int32_t>(Next() % static_cast<std::uint32_t>(bound));
  }

 private:
  std::uint32_t state_;
};

std::size_t Area(std::int32_t width, std::int32_t height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

void FillBandRow(std::uint8_t* row, std::int32_t width, Noise& noise) {
  std::int32_t x = 0;
  while (x < width) {
    const std::int32_t run = std::min(width - x, 8 + noise.Below(248));
    std::fill(row + x, row + x + run, static_cast<std::uint8_t>(noise.Next()));
    x += run;
  }
}

void AddNoisePatch(std::vector<std::uint8_t>& indices, std::int32_t width, std::int32_t height,
                   Noise& noise) {
  const std::int32_t w = std::min(width, 16 + noise.Below(std::max(1, width / 8)));
  const std::int32_t h = std::min(height, 16 + noise.Below(std::max(1, height / 8)));
  const std::int32_t left = noise.Below(width - w + 1);
  const std::int32_t top = noise.Below(height - h + 1);
  for (std::int32_t y = top; y < top + h; ++y) {
    std::uint8_t* row = indices.data() + static_cast<std::size_t>(y) * width;
    for (std::int32_t x = left; x < left + w; ++x) row[x] = static_cast<std::uint8_t>(noise.Next());
  }
}

}  // namespace

std::vector<std::uint32_t> PhotoColours(std::int32_t width, std::int32_t height) {
  std::vector<std::uint32_t> rgb(Area(width, height));
  Noise noise(0x9E3779B9u);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      const std::uint32_t grain = noise.Next() & 0x0F0F0F;
      const std::uint32_t r = static_cast<std::uint32_t>(x * 255 / std::max(1, width - 1));
      const std::uint32_t g = static_cast<std::uint32_t>(y * 255 / std::max(1, height - 1));
      const std::uint32_t b = static_cast<std::uint32_t>((x + y) & 0xFF);
      rgb[static_cast<std::size_t>(y) * width + x] = ((r << 16 | g << 8 | b) ^ grain) & 0xFFFFFF;
    }
  }
  return rgb;
}

std::vector<std::uint8_t> BusyIndices(std::int32_t width, std::int32_t height) {
  std::vector<std::uint8_t> indices(Area(width, height));
  Noise noise(0x85EBCA6Bu);
  for (std::uint8_t& i : indices) i = static_cast<std::uint8_t>(noise.Next() >> 8);
  return indices;
}

std::vector<std::uint8_t> BandedIndices(std::int32_t width, std::int32_t height) {
  std::vector<std::uint8_t> indices(Area(width, height));
  Noise noise(0xC2B2AE35u);
  std::int32_t y = 0;
  while (y < height) {
    const std::int32_t band = std::min(height - y, 4 + noise.Below(60));
    std::uint8_t* first = indices.data() + static_cast<std::size_t>(y) * width;
    FillBandRow(first, width, noise);
    for (std::int32_t r = 1; r < band; ++r) std::copy(first, first + width, first + r * width);
    y += band;
  }
  // Patches average (16 + width / 16) x (16 + height / 16): enough of them to cover about a
  // sixth of the picture with noise.
  const std::size_t patchArea =
      static_cast<std::size_t>(16 + width / 16) * static_cast<std::size_t>(16 + height / 16);
  const auto patches =
      static_cast<std::int32_t>(std::max<std::size_t>(1, Area(width, height) / 6 / patchArea));
  for (std::int32_t p = 0; p < patches; ++p) AddNoisePatch(indices, width, height, noise);
  return indices;
}

std::vector<std::uint8_t> LineArtIndices(std::int32_t width, std::int32_t height) {
  std::vector<std::uint8_t> indices(Area(width, height));
  Noise noise(0x27D4EB2Fu);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      const bool solid = ((x / 64) + (y / 64)) % 3 == 0;
      const std::uint32_t bit = solid ? (x / 64) & 1 : noise.Next() >> 31;
      indices[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(bit);
    }
  }
  return indices;
}

std::vector<std::uint32_t> RampPalette() {
  std::vector<std::uint32_t> palette(256);
  for (std::uint32_t i = 0; i < 256; ++i) palette[i] = i << 16 | (255 - i) << 8 | (i * 7 & 0xFF);
  return palette;
}

}  // namespace melorin::bench
