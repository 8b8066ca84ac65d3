// RLE streams written by hand: every escape, both pixel sizes, pixels the stream never reaches,
// which take the colour table's first entry, and pixels it puts outside the picture, which are
// dropped.
#include <gtest/gtest.h>

#include "decode_result.h"

namespace melorin::bmptest {
namespace {

using namespace bmpwriter;

// The table in the test body lists these in order, so index 0 in a stream is A, 1 is B, 2 is C and
// 3 is D.
constexpr std::uint32_t A = 0x404040;  // entry 0: what unwritten pixels show
constexpr std::uint32_t B = 0x0000FF;
constexpr std::uint32_t C = 0x00FF00;
constexpr std::uint32_t D = 0xFF0000;

struct RleCase {
  const char* name;
  std::uint32_t compression;
  std::int32_t width;
  std::int32_t height;
  // Byte pairs, bottom row first. A nonzero first byte is a count for the colour byte after it.
  // After a zero, 0 ends the line, 1 ends the bitmap, 2 moves right and up by the next two bytes,
  // and 3 or more counts literal pixels, padded to an even number of bytes.
  Bytes stream;
  std::vector<std::uint32_t> expected;  // top row first, 0xRRGGBB
};

// In Rle8DeltaSkipsPixels, 1, 1 puts B at the bottom left and leaves the position at x = 1. Then
// 0, 2, 2, 1 moves two right and one up, so 1, 2 puts C at x = 3 of the middle row. In the 4-bit
// cases a byte holds two indices, high half first: 5, 0x12 gives B, C, B, C, B.
const RleCase kRleCases[] = {
    {"Rle8RunsEndOfLineEndOfBitmap",
     kRle8,
     4,
     2,
     {4, 1, 0, 0, 2, 2, 2, 3, 0, 1},
     {C, C, D, D,  //
      B, B, B, B}},
    {"Rle8EndOfBitmapLeavesTheRestAtEntryZero",
     kRle8,
     3,
     2,
     {2, 3, 0, 1},
     {A, A, A,  //
      D, D, A}},
    {"Rle8DeltaSkipsPixels",
     kRle8,
     4,
     3,
     {1, 1, 0, 2, 2, 1, 1, 2, 0, 1},
     {A, A, A, A,  //
      A, A, A, C,  //
      B, A, A, A}},
    {"Rle8AbsoluteRunOddLengthIsPadded", kRle8, 4, 1, {0, 3, 1, 2, 3, 0, 1, 1, 0, 1}, {B, C, D, B}},
    {"Rle8AbsoluteRunEvenLengthHasNoPadding",
     kRle8,
     5,
     1,
     {0, 4, 3, 2, 1, 0, 1, 2, 0, 1},
     {D, C, B, A, C}},
    {"Rle8EndOfLineOnAShortRowMovesUp",
     kRle8,
     3,
     2,
     {1, 1, 0, 0, 1, 2, 0, 1},
     {C, A, A,  //
      B, A, A}},
    {"Rle8DeltaToTheEndOfARowThenEndOfLine",
     kRle8,
     2,
     2,
     {0, 2, 2, 0, 0, 0, 2, 3, 0, 1},
     {D, D,  //
      A, A}},
    {"Rle8RowsPaddedToTheStrideAsSomeEncodersWriteThem",
     kRle8,
     3,
     2,
     {4, 1, 0, 0, 4, 2, 0, 1},
     {C, C, C,  //
      B, B, B}},
    {"Rle8RunPastTheRowEndIsCutNotWrapped",
     kRle8,
     2,
     2,
     {3, 1, 0, 0, 1, 2, 0, 1},
     {C, A,  //
      B, B}},
    {"Rle8AbsoluteRunPastTheRowEndIsCut", kRle8, 2, 1, {0, 3, 1, 2, 3, 0, 0, 1}, {B, C}},
    {"Rle8WritesAboveTheTopRowAreDropped",
     kRle8,
     1,
     1,
     {1, 1, 0, 0, 1, 2, 0, 0, 0, 2, 0, 9, 1, 3, 0, 1},
     {B}},
    {"Rle8DeltaPastTheRightEdgeDropsTheRestOfTheRow",
     kRle8,
     4,
     2,
     {0, 2, 9, 0, 1, 1, 0, 0, 1, 2, 0, 1},
     {C, A, A, A,  //
      A, A, A, A}},
    {"Rle4RunPastTheRowEndIsCut", kRle4, 3, 1, {5, 0x12, 0, 1}, {B, C, B}},
    {"Rle4RunAlternatesTwoColours", kRle4, 5, 1, {5, 0x12, 0, 1}, {B, C, B, C, B}},
    {"Rle4AbsoluteRunOfThreeUsesTwoBytes",
     kRle4,
     4,
     1,
     {0, 3, 0x32, 0x10, 1, 0x33, 0, 1},
     {D, C, B, D}},
    {"Rle4AbsoluteRunOfFiveIsPadded",
     kRle4,
     6,
     1,
     {0, 5, 0x12, 0x31, 0x20, 0, 1, 0x33, 0, 1},
     {B, C, D, B, C, D}},
    {"Rle4DeltaAndEndOfLine",
     kRle4,
     3,
     2,
     {0, 2, 1, 1, 2, 0x33, 0, 0, 0, 1},
     {A, D, D,  //
      A, A, A}},
};

class RleStream : public testing::TestWithParam<RleCase> {};

TEST_P(RleStream, DecodesToTheExpectedPixels) {
  const RleCase& c = GetParam();
  Layout layout;
  layout.width = c.width;
  layout.height = c.height;
  layout.bitCount = c.compression == kRle8 ? 8 : 4;
  layout.compression = c.compression;
  layout.palette = {A, B, C, D};
  layout.pixelData = c.stream;
  const DecodeResult result = DecodeBytes(Build(layout));
  // A decode error ends the test here, before the pixels are compared, and prints the reader's
  // message.
  ASSERT_EQ(result.errorClass, "") << result.message;
  std::vector<std::uint32_t> expected;
  for (std::uint32_t rgb : c.expected) expected.push_back(Opaque(rgb));
  EXPECT_EQ(FirstMismatch(result.image, expected), "");
}

// gtest takes the test names from the table, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Escapes, RleStream, testing::ValuesIn(kRleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RleEntryZero, UnwrittenPixelsTakeTheFirstTableColourNotBlack) {
  Layout layout;
  layout.width = 2;
  layout.height = 1;
  layout.bitCount = 8;
  layout.compression = kRle8;
  // Entry 0 is not black, so a picture merely cleared to zero would fail. The stream writes one
  // pixel of index 1 and ends, leaving the second pixel unwritten.
  layout.palette = {0x123456, 0xABCDEF};
  layout.pixelData = {1, 1, 0, 1};
  const DecodeResult result = DecodeBytes(Build(layout));
  ASSERT_EQ(result.errorClass, "") << result.message;
  EXPECT_EQ(result.image.pixels, (std::vector<std::uint32_t>{Opaque(0xABCDEF), Opaque(0x123456)}));
}

TEST(RleRoundTrip, RowsWiderThanOneRunDecodeToTheEncodedPixels) {
  // A run's count is one byte, at most 255, so the 300 equal pixels that open each row need more
  // than one run.
  const std::int32_t width = 700;
  const std::int32_t height = 3;
  std::vector<std::uint32_t> palette;
  // Sixteen distinct greys, as many as 4 bits can index. The last is 15 * 0x0F = 0xE1 in each
  // channel, so nothing carries into the next one.
  for (std::uint32_t i = 0; i < 16; ++i) palette.push_back(i * 0x0F0F0F);
  std::vector<std::uint8_t> indices;
  // The ends of a row depend on y, so swapped rows would show: row 0 starts with index 0 and ends
  // with 15, row 2 starts with 2 and ends with 13.
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      // A long run, then a stretch of changes, then a long run again.
      indices.push_back(static_cast<std::uint8_t>(x < 300 ? y : x < 600 ? x % 16 : 15 - y));
    }
  }
  std::vector<std::uint32_t> expected;
  for (std::uint8_t i : indices) expected.push_back(Opaque(palette[i]));
  // No index exceeds 15, so the same pixels serve both sizes.
  for (std::uint32_t compression : {kRle8, kRle4}) {
    const int bits = compression == kRle8 ? 8 : 4;
    const DecodeResult result =
        DecodeBytes(Build(Indexed(indices, width, height, bits, palette, compression)));
    ASSERT_EQ(result.errorClass, "") << result.message;
    EXPECT_EQ(FirstMismatch(result.image, expected), "") << bits << " bpp";
  }
}

}  // namespace
}  // namespace melorin::bmptest
