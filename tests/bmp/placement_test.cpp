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

// Writers that forgot to count the colour table point the pixel offset at the end of the headers
// and store the table there, the pixels after it.
struct OffsetLeavingOutTheTable {
  const char* name;
  Layout (*make)();
  std::vector<std::uint32_t> expected;
};

Layout OffsetAtHeadersEnd(Layout layout) {
  layout.offBits = static_cast<std::uint32_t>(kFileHeaderSize + layout.headerSize);
  return layout;
}

std::vector<std::uint32_t> SixteenColours() {
  std::vector<std::uint32_t> palette(16, 0x404040);
  palette[3] = kRed;
  palette[9] = kGreen;
  palette[15] = kBlue;
  return palette;
}

const OffsetLeavingOutTheTable kOffsetsLeavingOutTheTable[] = {
    {"Counted8bpp",
     [] {
       return OffsetAtHeadersEnd(Indexed({2, 1, 0, 2}, 4, 1, 8, {kRed, kGreen, kBlue}));
     },
     {kBlue, kGreen, kRed, kBlue}},
    {"Uncounted8bpp",
     [] {
       std::vector<std::uint32_t> palette(256, 0x202020);
       palette[200] = kGreen;
       palette[255] = kBlue;
       Layout layout = OffsetAtHeadersEnd(Indexed({255, 200, 7}, 3, 1, 8, palette));
       layout.clrUsed = 0;
       return layout;
     },
     {kBlue, kGreen, 0x202020}},
    {"Core1bpp",
     [] {
       return OffsetAtHeadersEnd(Indexed({1, 0, 1}, 3, 1, 1, {kRed, kGreen}, kRgb, kCore));
     },
     {kGreen, kRed, kGreen}},
    {"V5Header4bpp",
     [] {
       return OffsetAtHeadersEnd(Indexed({15, 3, 9}, 3, 1, 4, SixteenColours(), kRgb, kV5));
     },
     {kBlue, kRed, kGreen}},
    {"Rle8",
     [] {
       return OffsetAtHeadersEnd(
           Indexed({2, 2, 2, 1, 0, 1}, 3, 2, 8, {kRed, kGreen, kBlue}, kRle8));
     },
     {kBlue, kBlue, kBlue, kGreen, kRed, kGreen}},
    {"Rle4",
     [] {
       return OffsetAtHeadersEnd(Indexed({9, 9, 3, 15, 15, 15}, 3, 2, 4, SixteenColours(), kRle4));
     },
     {kGreen, kGreen, kRed, kBlue, kBlue, kBlue}},
};

void PrintTo(const OffsetLeavingOutTheTable& c, std::ostream* os) { *os << c.name; }

class OffsetLeavingOutTheTableTest : public testing::TestWithParam<OffsetLeavingOutTheTable> {};

TEST_P(OffsetLeavingOutTheTableTest, ReadsTheTableThenThePixelsAfterIt) {
  EXPECT_EQ(Decoded(GetParam().make()), Opaque(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(ColourTable, OffsetLeavingOutTheTableTest,
                         testing::ValuesIn(kOffsetsLeavingOutTheTable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColourTable, OffsetAnywhereElseKeepsPixelsWhereItPoints) {
  // One entry past the headers is inside the table, not the place a forgetful writer leaves.
  Layout layout = Indexed({2, 1, 0, 2}, 4, 1, 8, {kRed, kGreen, kBlue});
  layout.offBits = static_cast<std::uint32_t>(kFileHeaderSize + kInfo + 4);
  EXPECT_EQ(DecodeBytes(Build(layout)).errorClass, "EInvalidGraphic");
}

// Above 8 bpp the colour table is never drawn, so a count in the header that runs past the pixel
// offset cannot spoil the pixels, which are where the offset puts them.
TEST(ColourTable, DirectColourPixelsAreAtTheOffsetWhateverTheTableCount) {
  struct Case {
    const char* name;
    Layout layout;
    std::uint32_t clrUsed;
  };
  Layout written = DirectColour({kRed, kGreen, kBlue}, 3, 1, 24);
  written.palette = {0x111111, 0x222222};
  const Case cases[] = {
      {"24bpp, no table stored", DirectColour({kRed, kGreen, kBlue}, 3, 1, 24), 2},
      {"24bpp, a shorter table stored", written, 100},
      {"16bpp, masks after an info header",
       DirectColour({kRed, kGreen, kBlue}, 3, 1, 16, kMasks565), 50},
      {"32bpp, v4 header, a count no file could hold",
       DirectColour({kRed, kGreen, kBlue}, 3, 1, 32, kMasks888, kV4), 0x40000000},
  };
  for (const Case& c : cases) {
    Layout layout = c.layout;
    layout.clrUsed = c.clrUsed;
    EXPECT_EQ(Decoded(layout), Opaque({kRed, kGreen, kBlue})) << c.name;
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
