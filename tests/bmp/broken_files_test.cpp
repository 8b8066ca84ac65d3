// Broken and unsupported files, each named for its fault, fail with the class and the exact
// message the error box shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "decode_result.h"
#include "exception.h"
#include "system_texts.h"

namespace melorin::bmptest {
namespace {

using namespace bmpwriter;

// Compared as text with the ClassName and Message of the thrown exception, so renaming a class or
// rewording a message fails the rows that use it.
const char* const kRead = "EReadError";
const char* const kInvalid = "EInvalidGraphic";
const char* const kOs = "EOSError";
const char* const kReadText = "Stream read error";
const char* const kInvalidText = "Bitmap image is not valid";

// The file is made by a function, so its bytes are built when its test runs. The message is
// computed earlier, as the table is initialised, because NoMemoryText() is called there.
struct BrokenFile {
  const char* name;
  std::function<Bytes()> make;
  const char* errorClass;
  std::string message;
};

// A good 2 x 2 picture of the given kind, to be broken by each row.
Layout Good(std::uint32_t header = kInfo, int bitCount = 24, std::uint32_t compression = kRgb) {
  // Only indices 0 and 1 are used, so the same four pixels are valid at 1, 4 and 8 bpp, packed or
  // run-length coded.
  if (bitCount <= 8) {
    std::vector<std::uint32_t> palette(std::size_t{1} << bitCount, 0x808080);
    return Indexed({0, 1, 1, 0}, 2, 2, bitCount, palette, compression, header);
  }
  // Above 8 bpp the compression argument matters only when it is kBitfields, which brings the
  // masks along.
  const std::optional<Masks> masks =
      compression == kBitfields ? std::optional<Masks>(kMasks888) : std::nullopt;
  return DirectColour({1, 2, 3, 4}, 2, 2, bitCount, masks, header);
}

Bytes Built(Layout layout) { return Build(layout); }

// Changes a copy of the layout before it is written. Pixel data made for the good picture stays as
// it was unless the change replaces it, so a new width or height disagrees with the data that
// follows.
template <typename Change>
Bytes With(Layout layout, Change change) {
  change(layout);
  return Build(layout);
}

// The size counts from the start of the file, so a cut inside a later part has to add the sizes of
// the headers before it.
Bytes CutAt(Layout layout, std::size_t size) {
  layout.truncateTo = size;
  return Build(layout);
}

// Takes the stream as raw bytes and does not encode anything, so a row can stop it at any byte. A
// pair is a count and an index; a zero count starts an escape, where 0, 1 ends the bitmap, 0, 2
// moves the position and 0, n from 3 up introduces n literal indices.
Layout Rle8(std::int32_t width, std::int32_t height, Bytes stream) {
  Layout layout = Good(kInfo, 8, kRle8);
  layout.width = width;
  layout.height = height;
  layout.pixelData = std::move(stream);
  return layout;
}

// The bytes of the colour table and pixels start here for a 40-byte header.
constexpr std::size_t kAfterInfo = kFileHeaderSize + kInfo;

// Rows follow the order of the parts in a file. Data that runs out gives EReadError, a field with
// an unacceptable value gives EInvalidGraphic, and a picture over the size limits gives EOSError.
// Cuts sit just inside the part they name: 13 is one byte short of the file header, and 16 leaves
// two of the four bytes of the header size.
const BrokenFile kBrokenFiles[] = {
    // File header
    {"PngSignature",
     [] {
       // Only the two signature bytes change; the rest stays a good bitmap, so the signature alone
       // has to cause the refusal.
       Layout l = Good();
       l.signature[0] = '\x89';
       l.signature[1] = 'P';
       return Build(l);
     },
     kInvalid, kInvalidText},
    {"LowerCaseSignature", [] { return With(Good(), [](Layout& l) { l.signature[0] = 'b'; }); },
     kInvalid, kInvalidText},
    {"EndsInsideFileHeader", [] { return CutAt(Good(), 13); }, kRead, kReadText},

    // Bitmap header
    {"EndsBeforeHeaderSize", [] { return CutAt(Good(), 16); }, kRead, kReadText},
    {"EndsInsideInfoHeader", [] { return CutAt(Good(), kFileHeaderSize + 39); }, kRead, kReadText},
    {"EndsInsideCoreHeader", [] { return CutAt(Good(kCore), kFileHeaderSize + 11); }, kRead,
     kReadText},
    {"EndsInsideV5Header", [] { return CutAt(Good(kV5), kFileHeaderSize + 100); }, kRead,
     kReadText},
    {"HeaderSizeZero", [] { return With(Good(), [](Layout& l) { l.headerSize = 0; }); }, kInvalid,
     kInvalidText},
    {"HeaderSizeOs2Short", [] { return With(Good(), [](Layout& l) { l.headerSize = 16; }); },
     kInvalid, kInvalidText},
    {"HeaderSize41", [] { return With(Good(), [](Layout& l) { l.headerSize = 41; }); }, kInvalid,
     kInvalidText},
    {"HeaderSizeHuge", [] { return With(Good(), [](Layout& l) { l.headerSize = 0xFFFFFFF0; }); },
     kInvalid, kInvalidText},
    {"ZeroPlanes", [] { return With(Good(), [](Layout& l) { l.planes = 0; }); }, kInvalid,
     kInvalidText},
    {"TwoPlanes", [] { return With(Good(), [](Layout& l) { l.planes = 2; }); }, kInvalid,
     kInvalidText},
    {"TwoPlanesInCoreHeader", [] { return With(Good(kCore), [](Layout& l) { l.planes = 2; }); },
     kInvalid, kInvalidText},
    {"ZeroBitsPerPixel", [] { return With(Good(), [](Layout& l) { l.bitCount = 0; }); }, kInvalid,
     kInvalidText},
    {"TwoBitsPerPixel", [] { return With(Good(kInfo, 1), [](Layout& l) { l.bitCount = 2; }); },
     kInvalid, kInvalidText},
    {"SixtyFourBitsPerPixel", [] { return With(Good(), [](Layout& l) { l.bitCount = 64; }); },
     kInvalid, kInvalidText},
    {"JpegCompression", [] { return With(Good(), [](Layout& l) { l.compression = 4; }); }, kInvalid,
     kInvalidText},
    {"PngCompression", [] { return With(Good(), [](Layout& l) { l.compression = 5; }); }, kInvalid,
     kInvalidText},
    {"AlphaBitfieldsCompression",
     [] { return With(Good(kV5, 32, kBitfields), [](Layout& l) { l.compression = 6; }); }, kInvalid,
     kInvalidText},
    {"Rle8AtFourBits",
     [] { return With(Good(kInfo, 4), [](Layout& l) { l.compression = kRle8; }); }, kInvalid,
     kInvalidText},
    {"Rle4AtEightBits",
     [] { return With(Good(kInfo, 8), [](Layout& l) { l.compression = kRle4; }); }, kInvalid,
     kInvalidText},
    {"BitfieldsAtTwentyFourBits",
     [] { return With(Good(kV4), [](Layout& l) { l.compression = kBitfields; }); }, kInvalid,
     kInvalidText},
    {"BitfieldsAtEightBits",
     [] { return With(Good(kV4, 8), [](Layout& l) { l.compression = kBitfields; }); }, kInvalid,
     kInvalidText},
    {"Os2HuffmanCompression",
     [] { return With(Good(kOs2, 1), [](Layout& l) { l.compression = 3; }); }, kInvalid,
     kInvalidText},
    {"Os2Rle24Compression", [] { return With(Good(kOs2), [](Layout& l) { l.compression = 4; }); },
     kInvalid, kInvalidText},
    {"NegativeWidth", [] { return With(Good(), [](Layout& l) { l.width = -2; }); }, kInvalid,
     kInvalidText},
    {"MostNegativeHeight", [] { return With(Good(), [](Layout& l) { l.height = INT32_MIN; }); },
     kInvalid, kInvalidText},
    {"TopDownRle", [] { return With(Good(kInfo, 8, kRle8), [](Layout& l) { l.height = -2; }); },
     kInvalid, kInvalidText},

    // Colour masks
    {"EndsInsideMasksAfterInfoHeader",
     [] { return CutAt(Good(kInfo, 32, kBitfields), kAfterInfo + 10); }, kRead, kReadText},
    {"NonContiguousMask",
     [] {
       // The red mask has bits 12 to 15 and 20 to 23 set with a gap between them. Green and blue
       // are whole and overlap nothing, so red is the only fault.
       return With(Good(kInfo, 32, kBitfields), [](Layout& l) {
         l.masks = Masks{0x00F0F000, 0x0000000F, 0x00000F00, 0};
       });
     },
     kInvalid, kInvalidText},
    {"MaskPastSixteenBits",
     [] {
       // The red mask is contiguous but covers bits 16 to 20, which a 16-bit pixel does not have.
       return With(Good(kV5, 16, kBitfields), [](Layout& l) {
         l.masks = Masks{0x001F0000, 0x07E0, 0x001F, 0};
       });
     },
     kInvalid, kInvalidText},

    // Colour table
    {"EndsInsideColourTable", [] { return CutAt(Good(kInfo, 8), kAfterInfo + 4 * 100 + 2); }, kRead,
     kReadText},
    {"EndsInsideCoreColourTable",
     [] { return CutAt(Good(kCore, 4), kFileHeaderSize + kCore + 3 * 15 + 1); }, kRead, kReadText},
    {"ColourTableClaimedTooBig",
     [] { return With(Good(kInfo, 8), [](Layout& l) { l.clrUsed = 0x40000000; }); }, kRead,
     kReadText},
    {"TableLeftOutOfThePixelOffsetEndsInsideTheFile",
     [] {
       // An offset at the end of the headers makes the reader look for the table there and the
       // pixels after it. The table needs 256 entries, 1024 bytes, and the file stops after 255 of
       // them, 1020 bytes.
       Layout l = Good(kInfo, 8);
       l.offBits = kAfterInfo;
       l.truncateTo = kAfterInfo + 4 * 255;
       return Built(l);
     },
     kRead, kReadText},

    // Placement of the pixels
    {"PixelOffsetZero", [] { return With(Good(), [](Layout& l) { l.offBits = 0; }); }, kInvalid,
     kInvalidText},
    {"PixelOffsetInsideACountedColourTable",
     [] {
       // The count is stated, so the table must take 1024 bytes and an offset 8 bytes into it
       // contradicts the header. With a count of zero, the table would instead end where the
       // pixels begin.
       return With(Good(kInfo, 8), [](Layout& l) {
         l.clrUsed = 256;
         l.offBits = kAfterInfo + 8;
       });
     },
     kInvalid, kInvalidText},
    {"PixelOffsetPastTheEnd", [] { return With(Good(), [](Layout& l) { l.offBits = 100000; }); },
     kRead, kReadText},
    {"PixelOffsetHuge", [] { return With(Good(), [](Layout& l) { l.offBits = 0xFFFFFFFF; }); },
     kRead, kReadText},

    // Pixel rows
    {"EndsInsidePixelRows", [] { return CutAt(Good(), kAfterInfo + 8 + 3); }, kRead, kReadText},
    {"EndsInsideFirstStoredRow", [] { return CutAt(Good(kInfo, 1), kAfterInfo + 8); }, kRead,
     kReadText},
    {"HugeClaimedSizeFailsBeforeAllocating",
     [] {
       // Rows of 180000 bytes would need 10.8 GB, and the file holds 16 bytes of pixels. The
       // picture is also too large to allow, so the read error shows that the file's length is
       // judged before the size limits.
       return With(Good(), [](Layout& l) {
         l.width = 60000;
         l.height = 60000;
       });
     },
     kRead, kReadText},
    {"HugeClaimedSizeTopDown",
     [] {
       // The rows come to 2^64 - 2^34 + 4 bytes, past a signed 64-bit count and only just inside
       // an unsigned one. The size arithmetic must not wrap to something the file could satisfy.
       return With(Good(kV5, 32), [](Layout& l) {
         l.width = 0x7FFFFFFF;
         l.height = -0x7FFFFFFF;
       });
     },
     kRead, kReadText},
    {"WidthPastTheSideLimit",
     [] {
       // The whole row is present, 70000 bits padded to 8752 bytes, so the reader cannot fail for
       // want of data and only the limit on a side is left.
       return With(Good(kInfo, 1), [](Layout& l) {
         l.width = 70000;
         l.height = 1;
         l.pixelData.assign(RowStride(70000, 1), 0);
       });
     },
     kOs, NoMemoryText()},
    {"HeightPastTheSideLimit",
     [] {
       // The same for the other side: each one-pixel row takes 4 bytes, and all 70000 rows are
       // stored.
       return With(Good(kInfo, 1), [](Layout& l) {
         l.width = 1;
         l.height = 70000;
         l.pixelData.assign(4 * 70000, 0);
       });
     },
     kOs, NoMemoryText()},

    // RLE streams
    {"RleClaimsHugeSize",
     [] {
       // The stream is complete, since 0, 1 ends the bitmap and RLE may leave pixels undrawn. Its
       // length says nothing about the picture's size, so unlike the uncompressed case the claim
       // itself has to be refused.
       return Built(Rle8(60000, 60000, {0, 1}));
     },
     kOs, NoMemoryText()},
    {"RlePastThePixelBudget",
     [] {
       // One column more than 8192 x 8192, which makes 67117056 pixels. Both sides are far below
       // the 70000 of the side-limit rows, so it is the pixel count that is too large.
       return Built(Rle8(8193, 8192, {0, 1}));
     },
     kOs, NoMemoryText()},
    {"RleEndsWithoutEndOfBitmap",
     [] {
       // The pair draws both pixels, yet a full picture does not excuse a stream without its end
       // code.
       return Built(Rle8(2, 1, {2, 1}));
     },
     kRead, kReadText},
    {"RleEndsInsideAPair",
     [] {
       // The last 0 starts an escape whose second byte is not there.
       return Built(Rle8(2, 1, {2, 1, 0}));
     },
     kRead, kReadText},
    {"RleEndsInsideDelta",
     [] {
       // A delta needs a horizontal and a vertical step, and only the first is stored.
       return Built(Rle8(2, 1, {0, 2, 1}));
     },
     kRead, kReadText},
    {"RleEndsInsideAbsoluteRun",
     [] {
       // The run announces four indices and only three follow.
       return Built(Rle8(4, 1, {0, 4, 1, 2, 3}));
     },
     kRead, kReadText},
    {"RleEndsInsideAbsoluteRunPadding",
     [] {
       // All three indices are present, but a run of odd length is padded to an even number of
       // bytes and that padding byte is absent.
       return Built(Rle8(4, 1, {0, 3, 1, 2, 3}));
     },
     kRead, kReadText},
    {"RleOffsetPastTheEnd",
     [] {
       // The stream itself is complete, so the offset is the only fault.
       return With(Rle8(2, 1, {2, 1, 0, 1}), [](Layout& l) { l.offBits = 5000; });
     },
     kRead, kReadText},
};

class BrokenFileTest : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenFileTest, FailsWithItsClassAndMessage) {
  const BrokenFile& c = GetParam();
  // Only errors derived from Exception are turned into a result; any other exception escapes from
  // here and fails the test.
  const DecodeResult result = DecodeBytes(c.make());
  EXPECT_EQ(result.errorClass, c.errorClass);
  EXPECT_EQ(result.message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenFileTest, testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Every prefix of a good file shorter than its file header fails the same way.
TEST(ShortFiles, OneToThirteenBytesAreAStreamReadError) {
  const Bytes good = Build(Good());
  // Starts at 1 because zero bytes are not an error but an empty picture, as the last test here
  // checks.
  for (std::size_t size = 1; size <= 13; ++size) {
    const DecodeResult result = DecodeBytes(Bytes(good.begin(), good.begin() + size));
    EXPECT_EQ(result.errorClass, kRead) << size << " bytes";
    EXPECT_EQ(result.message, kReadText) << size << " bytes";
  }
}

TEST(PixelBudget, ACallersBudgetBoundsThePictureLikeTheDefaultOne) {
  // The stream ends at once and draws nothing, so only the claimed 3 x 2 size counts against the
  // budget.
  const Bytes threeByTwo = Build(Rle8(3, 2, {0, 1}));
  // Six pixels are one too many here, while both sides fit.
  const bmp::PixelBudget fivePixels{5, 65535};
  // Here the six pixels fit and the width of 3 is over the side limit, so each limit is tested
  // alone.
  const bmp::PixelBudget twoWide{6, 2};
  for (const bmp::PixelBudget& budget : {fivePixels, twoWide}) {
    try {
      bmp::Decode(threeByTwo.data(), threeByTwo.size(), budget);
      ADD_FAILURE() << "decoded past a budget of " << budget.maxPixels << " pixels, "
                    << budget.maxSide << " a side";
    } catch (const EOSError& e) {
      EXPECT_EQ(e.Message(), NoMemoryText());
    }
  }
  // Both limits are met exactly, which must still decode: they are inclusive. All six pixels exist
  // although the stream drew none.
  const bmp::Image image = bmp::Decode(threeByTwo.data(), threeByTwo.size(), {6, 3});
  EXPECT_EQ(image.pixels.size(), 6u);
}

TEST(ShortFiles, ZeroBytesAreAnEmptyPicture) {
  // The data pointer of an empty vector may be null, so the reader has to settle this case by the
  // size alone.
  const DecodeResult result = DecodeBytes({});
  EXPECT_EQ(result.errorClass, "");
  EXPECT_EQ(result.image.width, 0);
  EXPECT_EQ(result.image.height, 0);
  EXPECT_TRUE(result.image.pixels.empty());
}

}  // namespace
}  // namespace melorin::bmptest
