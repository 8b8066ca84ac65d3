#include "bmp_writer.h"

namespace melorin::bmpwriter {

Layout DirectColour(const std::vector<std::uint32_t>& rgb, std::int32_t width, std::int32_t height,
                    int bitCount, const std::optional<Masks>& masks, std::uint32_t headerSize,
                    bool topDown) {
  Layout l;
  l.headerSize = headerSize;
  l.width = width;
  l.height = topDown ? -height : height;
  l.bitCount = static_cast<std::uint16_t>(bitCount);
  const Masks defaults = bitCount == 16 ? kMasks555 : kMasks888;
  const Masks used = masks.value_or(defaults);
  if (masks) {
    l.compression = kBitfields;
    l.masks = masks;
  }
  std::vector<std::uint32_t> values = rgb;
  if (bitCount != 24) {
    for (std::uint32_t& v : values) v = ApplyMasks(v, used);
  }
  l.pixelData = PackRows(values, width, height, bitCount, topDown);
  return l;
}

Layout Indexed(const std::vector<std::uint8_t>& indices, std::int32_t width, std::int32_t height,
               int bitCount, const std::vector<std::uint32_t>& palette, std::uint32_t compression,
               std::uint32_t headerSize, bool topDown) {
  Layout l;
  l.headerSize = headerSize;
  l.width = width;
  l.height = topDown ? -height : height;
  l.bitCount = static_cast<std::uint16_t>(bitCount);
  l.compression = compression;
  l.palette = palette;
  if (compression == kRle8) {
    l.pixelData = EncodeRle8(indices, width, height);
  } else if (compression == kRle4) {
    l.pixelData = EncodeRle4(indices, width, height);
  } else {
    l.pixelData = PackRows(std::vector<std::uint32_t>(indices.begin(), indices.end()), width,
                           height, bitCount, topDown);
  }
  return l;
}

}  // namespace melorin::bmpwriter
