#pragma once

// The pictures the decoding benchmark reads: one BMP file per kind, built in memory, with the
// pixels a correct reader must produce so that every reader is checked before it is timed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace melorin::bench {

struct Picture {
  std::string name;   // short, used in the benchmark names: "rgb24", "rle8", ...
  std::string title;  // for the table
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint8_t> file;       // the whole BMP file
  std::vector<std::uint32_t> expected;  // 0xFFRRGGBB, top row first
};

// The decoded picture's size at 4 bytes a pixel.
inline std::size_t OutputBytes(const Picture& picture) {
  return static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
}

// The five kinds, each side x side pixels: 24 bpp, 32 bpp with 8-8-8 bit-field masks, 8 bpp
// with a full colour table, RLE8, and 1 bpp.
std::vector<Picture> MakePictures(std::int32_t side);

}  // namespace melorin::bench
