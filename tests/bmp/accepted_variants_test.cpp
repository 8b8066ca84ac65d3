// Every header kind at every bit count, at widths that give each row padding, stored bottom-up
// and top-down, decodes to the pixels that were written.
#include <gtest/gtest.h>

#include "decode_result.h"

namespace melorin::bmptest {
namespace {

using namespace bmpwriter;

constexpr std::int32_t kHeight = 4;

struct Variant {
  std::uint32_t headerSize;
  int bitCount;
  std::int32_t width;
  bool topDown;
  std::uint32_t compression;
};

std::string HeaderName(std::uint32_t size) {
  switch (size) {
    case kCore:
      return "Core12";
    case kOs2:
      return "Os2_64";
    default:
      return "Info" + std::to_string(size);
  }
}

std::string VariantName(const testing::TestParamInfo<Variant>& info) {
  const Variant& v = info.param;
  // The compression value is the index here, so the order must follow kRgb, kRle8, kRle4,
  // kBitfields, and another kind needs another entry.
  const char* compression[] = {"", "Rle8", "Rle4", "Bitfields"};
  // Test names in a suite must be unique and hold only letters, digits and underscores, so every
  // field of the variant goes into the name.
  return HeaderName(v.headerSize) + "_" + std::to_string(v.bitCount) + "bpp" +
         compression[v.compression] + "_w" + std::to_string(v.width) +
         (v.topDown ? "_TopDown" : "_BottomUp");
}

// Crosses headers, depths, widths and row orders, then adds compressed twins where the format has
// them: 390 uncompressed cases, 100 with masks and 60 with RLE.
std::vector<Variant> AllVariants() {
  std::vector<Variant> variants;
  for (std::uint32_t header : {kCore, kInfo, kInfoV2, kInfoV3, kOs2, kV4, kV5}) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
      // At 1 bpp, 31 pixels leave one bit of a 4-byte row unused, while 33 spill into a second 4
      // bytes.
      for (std::int32_t width : {1, 3, 5, 31, 33}) {
        for (bool topDown : {false, true}) {
          if (topDown && header == kCore) continue;  // its height is unsigned
          variants.push_back({header, bits, width, topDown, kRgb});
          // A core header has no compression field, and in an OS/2 header value 3 does not mean
          // bit fields.
          const bool canMask = (bits == 16 || bits == 32) && header != kCore && header != kOs2;
          if (canMask) variants.push_back({header, bits, width, topDown, kBitfields});
          // Top-down RLE is left out because the reader must refuse it, which the TopDownRle row
          // of the broken files checks.
          const bool canRle = (bits == 8 || bits == 4) && header != kCore && !topDown;
          if (canRle) variants.push_back({header, bits, width, topDown, bits == 8 ? kRle8 : kRle4});
        }
      }
    }
  }
  return variants;
}

// Each channel weighs x and y differently, so swapped channels or axes show up as wrong colours.
// (0, 0) gives 0x000782 and (1, 0) gives 0x2512C9. Coordinates must not be negative, or the
// remainders would be too.
std::uint32_t TestColour(std::int32_t x, std::int32_t y) {
  return static_cast<std::uint32_t>((x * 37 + y * 91) % 256) << 16 |
         static_cast<std::uint32_t>((x * 11 + y * 53 + 7) % 256) << 8 |
         static_cast<std::uint32_t>((x * 71 + y * 29 + 130) % 256);
}

// Holds one entry for each index the depth can store, so no index in these pictures runs past the
// table. Entry 0 is TestColour(0, 1), 0x5B3C9F.
std::vector<std::uint32_t> TestPalette(int bitCount) {
  std::vector<std::uint32_t> palette;
  for (std::int32_t i = 0; i < (1 << bitCount); ++i) palette.push_back(TestColour(i, 3 * i + 1));
  return palette;
}

class AcceptedVariant : public testing::TestWithParam<Variant> {};

TEST_P(AcceptedVariant, DecodesToTheWrittenPixels) {
  const Variant& v = GetParam();
  std::vector<std::uint32_t> expected;
  Layout layout;
  if (v.bitCount <= 8) {
    const std::vector<std::uint32_t> palette = TestPalette(v.bitCount);
    std::vector<std::uint8_t> indices;
    for (std::int32_t y = 0; y < kHeight; ++y) {
      for (std::int32_t x = 0; x < v.width; ++x) {
        // Runs of equal indices as well as changes, so RLE writes both kinds of run.
        const auto index =
            static_cast<std::uint8_t>(((x / 4) * 5 + y * 3 + x % 2) % palette.size());
        // The remainder keeps the index inside the palette: at 1 bpp the 5 computed for x = 4, y =
        // 0 becomes 1.
        indices.push_back(index);
        expected.push_back(Opaque(palette[index]));
      }
    }
    layout = Indexed(indices, v.width, kHeight, v.bitCount, palette, v.compression, v.headerSize,
                     v.topDown);
  } else {
    const std::optional<Masks> masks =
        v.compression == kBitfields ? std::optional<Masks>(v.bitCount == 16 ? kMasks565 : kMasks888)
                                    : std::nullopt;
    // Without bit fields 16 bpp means 5-5-5, so the expected colours must be computed with those
    // masks although none are passed to the writer.
    const Masks stored = masks.value_or(v.bitCount == 16 ? kMasks555 : kMasks888);
    std::vector<std::uint32_t> colours;
    for (std::int32_t y = 0; y < kHeight; ++y) {
      for (std::int32_t x = 0; x < v.width; ++x) {
        colours.push_back(TestColour(x, y));
        const std::uint32_t rgb = TestColour(x, y);
        // A 5- or 6-bit channel cannot keep all 8 bits, so the expected colour is the original
        // narrowed and widened again. At 24 bpp nothing is lost.
        expected.push_back(
            Opaque(v.bitCount == 24 ? rgb : ExpandMasked(ApplyMasks(rgb, stored), stored)));
      }
    }
    layout = DirectColour(colours, v.width, kHeight, v.bitCount, masks, v.headerSize, v.topDown);
  }

  const DecodeResult result = DecodeBytes(Build(layout));
  ASSERT_EQ(result.errorClass, "") << result.message;
  EXPECT_EQ(result.image.width, v.width);
  EXPECT_EQ(result.image.height, kHeight);
  EXPECT_EQ(FirstMismatch(result.image, expected), "");
}

INSTANTIATE_TEST_SUITE_P(AllKinds, AcceptedVariant, testing::ValuesIn(AllVariants()), VariantName);

}  // namespace
}  // namespace melorin::bmptest
