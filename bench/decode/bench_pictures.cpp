#include "bench_pictures.h"

#include "bmp_writer.h"
#include "test_patterns.h"

namespace melorin::bench {

namespace {

namespace bw = melorin::bmpwriter;

constexpr std::uint32_t kOpaque = 0xFF000000u;

std::vector<std::uint32_t> Opaque(const std::vector<std::uint32_t>& rgb) {
  std::vector<std::uint32_t> out(rgb.size());
  for (std::size_t i = 0; i < rgb.size(); ++i) out[i] = rgb[i] | kOpaque;
  return out;
}

std::vector<std::uint32_t> LookedUp(const std::vector<std::uint8_t>& indices,
                                    const std::vector<std::uint32_t>& palette) {
  std::vector<std::uint32_t> out(indices.size());
  for (std::size_t i = 0; i < indices.size(); ++i) out[i] = palette[indices[i]] | kOpaque;
  return out;
}

Picture Direct(const char* name, const char* title, const std::vector<std::uint32_t>& rgb,
               std::int32_t side, int bitCount, const std::optional<bw::Masks>& masks) {
  return {
      name,       title, side, side, bw::Build(bw::DirectColour(rgb, side, side, bitCount, masks)),
      Opaque(rgb)};
}

Picture Indexed(const char* name, const char* title, const std::vector<std::uint8_t>& indices,
                std::int32_t side, int bitCount, const std::vector<std::uint32_t>& palette,
                std::uint32_t compression) {
  const bw::Layout layout = bw::Indexed(indices, side, side, bitCount, palette, compression);
  return {name, title, side, side, bw::Build(layout), LookedUp(indices, palette)};
}

}  // namespace

std::vector<Picture> MakePictures(std::int32_t side) {
  const std::vector<std::uint32_t> photo = PhotoColours(side, side);
  const std::vector<std::uint32_t> ramp = RampPalette();
  const std::vector<std::uint32_t> twoColours = {0x101820, 0xF2E8D5};
  std::vector<Picture> pictures;
  pictures.push_back(Direct("rgb24", "24 bpp", photo, side, 24, std::nullopt));
  pictures.push_back(Direct("bitfields32", "32 bpp bit fields", photo, side, 32, bw::kMasks888));
  pictures.push_back(
      Indexed("indexed8", "8 bpp table", BusyIndices(side, side), side, 8, ramp, bw::kRgb));
  pictures.push_back(Indexed("rle8", "RLE8", BandedIndices(side, side), side, 8, ramp, bw::kRle8));
  pictures.push_back(
      Indexed("mono1", "1 bpp", LineArtIndices(side, side), side, 1, twoColours, bw::kRgb));
  return pictures;
}

}  // namespace melorin::bench
