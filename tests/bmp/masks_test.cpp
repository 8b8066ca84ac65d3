// Bit-field pixels: where the masks come from, and how a channel of any width widens to 8 bits
// over the full range.
#include <gtest/gtest.h>

#include "decode_result.h"

namespace melorin::bmptest {
namespace {

using namespace bmpwriter;

// One stored pixel value and the colour it must come out as.
struct MaskedPixel {
  const char* name;
  int bitCount;
  // The masks stand in the order red, green, blue, alpha.
  Masks masks;
  std::uint32_t stored;
  std::uint32_t expected;  // 0xRRGGBB
};

const MaskedPixel kMaskedPixels[] = {
    {"Full5BitRedIs255", 16, kMasks555, 0x7C00, 0xFF0000},
    {"Half5BitGreenRoundsTo132", 16, kMasks555, 16 << 5, 0x008400},
    {"TopBitOf555IsIgnored", 16, kMasks555, 0x8000 | 0x001F, 0x0000FF},
    {"Full565ChannelsAreWhite", 16, kMasks565, 0xFFFF, 0xFFFFFF},
    {"Mid565Grey", 16, kMasks565, 16u << 11 | 32u << 5 | 16u, 0x848284},
    {"One6BitGreenStep", 16, kMasks565, 1u << 5, 0x000400},
    {"Four444Channels", 16, {0x0F00, 0x00F0, 0x000F, 0}, 0x0F80, 0xFF8800},
    {"OneBitChannels", 16, {0x4, 0x2, 0x1, 0}, 0x5, 0xFF00FF},
    {"MissingChannelIsZero", 16, {0x7C00, 0, 0x001F, 0}, 0xFFFF, 0xFF00FF},
    {"TenBitChannelsFull", 32, {0x3FF00000, 0x000FFC00, 0x000003FF, 0}, 0x3FFFFFFF, 0xFFFFFF},
    {"TenBitChannelsHalf",
     32,
     {0x3FF00000, 0x000FFC00, 0x000003FF, 0},
     512u << 20 | 1u << 10,
     0x800000},
    {"ReversedByteOrder", 32, {0x000000FF, 0x0000FF00, 0x00FF0000, 0}, 0x00332211, 0x112233},
    {"AlphaBitsAreNotDrawn", 32, kMasks8888, 0x00ABCDEF, 0xABCDEF},
    {"SixteenBitChannels", 32, {0xFFFF0000, 0x0000FFFF, 0, 0}, 0xFFFF8000, 0xFF8000},
    {"TwentyFourBitChannel", 32, {0xFFFFFF00, 0, 0, 0}, 0x80000000, 0x800000},
};

class MaskedPixelTest : public testing::TestWithParam<MaskedPixel> {};

TEST_P(MaskedPixelTest, WidensEveryChannelOverTheFullRange) {
  const MaskedPixel& p = GetParam();
  // The plain info header keeps its masks after the header and the longer ones inside it, so each
  // pixel is read through both placements.
  for (std::uint32_t header : {kInfo, kInfoV2, kInfoV3, kV4, kV5}) {
    Layout layout;
    layout.headerSize = header;
    layout.width = 1;
    layout.height = 1;
    layout.bitCount = static_cast<std::uint16_t>(p.bitCount);
    layout.compression = kBitfields;
    layout.masks = p.masks;
    // Packs the raw pixel value, unlike DirectColour, which takes a colour and would apply the
    // masks itself. A 16-bit pixel is padded to a 4-byte row.
    layout.pixelData = PackRows({p.stored}, 1, 1, p.bitCount);
    const DecodeResult result = DecodeBytes(Build(layout));
    ASSERT_EQ(result.errorClass, "") << "header " << header << ": " << result.message;
    EXPECT_EQ(result.image.pixels, std::vector<std::uint32_t>{Opaque(p.expected)})
        << "header " << header;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MaskedPixelTest, testing::ValuesIn(kMaskedPixels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MasksWithoutBitfields, UncompressedPixelsIgnoreMasksInTheHeader) {
  // A v5 header always has room for masks; without bit-field compression they mean nothing,
  // and 16 bpp is 5-5-5.
  Layout layout;
  layout.headerSize = kV5;
  layout.width = 1;
  layout.height = 1;
  layout.bitCount = 16;
  // The masks are set but the compression is not, so the reader finds them in the header with
  // nothing telling it to use them.
  layout.masks = kMasks565;
  // As 5-5-5 this is full red. Read through the 5-6-5 masks it would be 15 of 31 red and 32 of 63
  // green, 0x7B8200, so the two readings cannot be confused.
  layout.pixelData = PackRows({0x7C00}, 1, 1, 16);
  const DecodeResult result = DecodeBytes(Build(layout));
  ASSERT_EQ(result.errorClass, "") << result.message;
  EXPECT_EQ(result.image.pixels, std::vector<std::uint32_t>{Opaque(0xFF0000)});
}

TEST(MasksWithoutBitfields, FourthByteOf32BitPixelsIsNotDrawn) {
  Layout layout;
  layout.width = 2;
  layout.height = 1;
  layout.bitCount = 32;
  // The fourth bytes differ, 0x00 and 0x7F, and both pixels must still come out opaque: the byte
  // is neither drawn nor taken as alpha.
  layout.pixelData = PackRows({0x00102030, 0x7F405060}, 2, 1, 32);
  const DecodeResult result = DecodeBytes(Build(layout));
  ASSERT_EQ(result.errorClass, "") << result.message;
  EXPECT_EQ(result.image.pixels, (std::vector<std::uint32_t>{Opaque(0x102030), Opaque(0x405060)}));
}

}  // namespace
}  // namespace melorin::bmptest
