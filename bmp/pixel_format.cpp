#include "pixel_format.h"

#include <algorithm>

namespace melorin::bmp {

namespace {

constexpr int kMaxTabledBits = 16;

std::uint32_t Rescale(std::uint64_t value, std::uint64_t max) {
  return static_cast<std::uint32_t>((value * 255 + max / 2) / max);
}

std::array<std::uint32_t, 256> ReadPalette(const ByteReader& reader, const BitmapInfo& info) {
  std::array<std::uint32_t, 256> palette;
  palette.fill(kOpaque);
  if (info.bitCount > 8) return palette;
  // A table longer than the bit depth can index keeps its extra entries unused.
  const std::uint32_t used = std::min(info.paletteEntries, 1u << info.bitCount);
  const std::uint8_t* entry = reader.At(info.paletteOffset);
  for (std::uint32_t i = 0; i < used; ++i, entry += info.paletteEntrySize) {
    palette[i] = kOpaque | static_cast<std::uint32_t>(entry[2]) << 16 |
                 static_cast<std::uint32_t>(entry[1]) << 8 | entry[0];
  }
  return palette;
}

std::vector<std::uint32_t> ExpandBits(const std::array<std::uint32_t, 256>& palette) {
  std::vector<std::uint32_t> table(256 * 8);
  for (std::size_t byte = 0; byte < 256; ++byte) {
    for (std::size_t bit = 0; bit < 8; ++bit)
      table[byte * 8 + bit] = palette[byte >> (7 - bit) & 1];
  }
  return table;
}

}  // namespace

MaskChannel::MaskChannel(std::uint32_t mask) : mask_(mask) {
  if (mask == 0) {
    table_.assign(1, 0);
    return;
  }
  while ((mask >> shift_ & 1u) == 0) ++shift_;
  max_ = mask >> shift_;
  if (max_ >> kMaxTabledBits != 0) return;
  table_.resize(static_cast<std::size_t>(max_) + 1);
  for (std::uint32_t v = 0; v <= max_; ++v) table_[v] = static_cast<std::uint8_t>(Rescale(v, max_));
}

std::uint32_t MaskChannel::WidenWide(std::uint32_t value) const { return Rescale(value, max_); }

PixelFormat MakePixelFormat(const ByteReader& reader, const BitmapInfo& info) {
  const ColourMasks& m = info.masks;
  PixelFormat format{ReadPalette(reader, info),
                     {},
                     MaskChannel(m.red),
                     MaskChannel(m.green),
                     MaskChannel(m.blue),
                     m.red == 0x00FF0000 && m.green == 0x0000FF00 && m.blue == 0x000000FF};
  if (info.bitCount == 1) format.bitExpansion = ExpandBits(format.palette);
  return format;
}

}  // namespace melorin::bmp
