// Where the colour table and the pixels are found, how big the table is, and what an index past
// its end draws.
#include <gtest/gtest.h>

#include "decode_result.h"

namespace melorin::bmptest {
namespace {

using namespace bmpwriter;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;

std::vector<std::uint32_t> Decoded(const Layout& layout) {
  const DecodeResult result = DecodeBytes(Build(layout));
  EXPECT_EQ(result.errorClass, "") << result.message;
  return result.image.pixels;
}

std::vector<std::uint32_t> Opaque(std::vector<std::uint32_t> colours) {
  for (std::uint32_t& c : colours) c = bmptest::Opaque(c);
  return colours;
}

TEST(Placement, PixelsAreReadWhereTheFileHeaderPutsThemAfterAGap) {
  Layout layout = DirectColour({kRed, kGreen}, 2, 1, 24);
  layout.gapBeforePixels = 7;
  EXPECT_EQ(Decoded(layout), Opaque({kRed, kGreen}));
}

TEST(Placement, ColourTableOfADirectColourPictureIsSkipped) {
  Layout layout = DirectColour({kRed, kBlue}, 2, 1, 24);
  layout.palette = {0x111111, 0x222222};
  EXPECT_EQ(Decoded(layout), Opaque({kRed, kBlue}));
}

TEST(Placement, MasksAfterAnInfoHeaderComeBeforeTheColourTable) {
  Layout layout = DirectColour({kGreen, kBlue}, 2, 1, 16, kMasks565);
  layout.palette = {0x111111};
  EXPECT_EQ(Decoded(layout), Opaque({kGreen, kBlue}));
}

TEST(ColourTable, ColoursUsedSizesTheTable) {
  // Three entries, then the pixels at once: a reader that assumed 256 entries would read the
  // pixels as colours and fail on the offset.
  const Layout layout = Indexed({2, 1, 0, 2}, 4, 1, 8, {kRed, kGreen, kBlue});
  EXPECT_EQ(Decoded(layout), Opaque({kBlue, kGreen, kRed, kBlue}));
}

TEST(ColourTable, TableLongerThanTheBitDepthKeepsItsExtraEntriesUnused) {
  std::vector<std::uint32_t> palette(300, kGreen);
  palette[15] = kRed;
  const Layout layout = Indexed({15, 0}, 2, 1, 4, palette);
  EXPECT_EQ(Decoded(layout), Opaque({kRed, kGreen}));
}

TEST(ColourTable, UncountedTableEndsWhereThePixelsBegin) {
  // No count in the header means 2^bpp entries, but only three were stored before the pixels.
  for (const std::uint32_t header : {std::uint32_t{kInfo}, std::uint32_t{kCore}}) {
    Layout layout = Indexed({2, 1, 0, 2}, 4, 1, 8, {kRed, kGreen, kBlue}, kRgb, header);
    layout.clrUsed = 0;
    EXPECT_EQ(Decoded(layout), Opaque({kBlue, kGreen, kRed, kBlue})) << "header " << header;
  }
}

TEST(ColourTable, IndexPastTheTableDrawsBlack) {
  const Layout eightBit = Indexed({0, 3, 255}, 3, 1, 8, {kRed, kGreen, kBlue});
  EXPECT_EQ(Decoded(eightBit), Opaque({kRed, 0, 0}));
  const Layout oneBit = Indexed({0, 1}, 2, 1, 1, {kGreen});
  EXPECT_EQ(Decoded(oneBit), Opaque({kGreen, 0}));
}

TEST(ColourTable, CoreHeaderTableHasThreeByteEntriesForEveryIndex) {
  std::vector<std::uint32_t> palette(16, 0x101010);
  palette[15] = kBlue;
  palette[1] = kRed;
  const Layout layout = Indexed({1, 15, 0}, 3, 1, 4, palette, kRgb, kCore);
  EXPECT_EQ(Decoded(layout), Opaque({kRed, kBlue, 0x101010}));
}

TEST(ColourTable, FourthByteOfAnEntryIsNotDrawn) {
  const Layout layout = Indexed({0, 1}, 2, 1, 1, {0xAA123456, 0x00654321});
  EXPECT_EQ(Decoded(layout), Opaque({0x123456, 0x654321}));
}

TEST(EmptyDimensions, ZeroWidthOrHeightIsAnEmptyPictureOfThatSize) {
  for (const auto& [width, height] : {std::pair{0, 3}, std::pair{4, 0}}) {
    const DecodeResult result = DecodeBytes(Build(DirectColour({}, width, height, 24)));
    ASSERT_EQ(result.errorClass, "") << result.message;
    EXPECT_EQ(result.image.width, width);
    EXPECT_EQ(result.image.height, height);
    EXPECT_TRUE(result.image.Empty());
    EXPECT_TRUE(result.image.pixels.empty());
  }
}

TEST(LastRow, FinalRowNeedNotCarryItsPadding) {
  Layout layout = DirectColour({kRed, kGreen, kBlue, kRed}, 1, 4, 24);
  layout.pixelData.resize(layout.pixelData.size() - 1);  // the top row's one padding byte
  EXPECT_EQ(Decoded(layout), Opaque({kRed, kGreen, kBlue, kRed}));
}

}  // namespace
}  // namespace melorin::bmptest
