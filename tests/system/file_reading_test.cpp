// Reading picture files, what every system does alike: paths against the working directory of
// the moment, the whole file handed to the reader, and the limit on its size. The open failures, in
// each system's own words, are in its tests/<system>/system/file_reading_<system>_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>

#include "decode_result.h"
#include "scratch_folder.h"
#include "system_texts.h"

namespace melorin::bmptest {
namespace {

using namespace bmpwriter;

using FileReading = ScratchFolder;

TEST_F(FileReading, EmptyFileIsAnEmptyPicture) {
  WriteFile("1.bmp", {});
  const DecodeResult result = DecodePath("1.bmp");
  EXPECT_EQ(result.errorClass, "");
  EXPECT_TRUE(result.image.Empty());
  EXPECT_TRUE(result.image.pixels.empty());
}

TEST_F(FileReading, PngUnderABmpNameIsNotAValidBitmap) {
  const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,    0,    0,
                     13,   'I', 'H', 'D', 'R',  0,    0,    0,    50,   0,    0,
                     0,    50,  8,   2,   0,    0,    0,    0x3F, 0x5B, 0x1E, 0x5A};
  WriteFile("1.bmp", png);
  const DecodeResult result = DecodePath("1.bmp");
  EXPECT_EQ(result.errorClass, "EInvalidGraphic");
  EXPECT_EQ(result.message, "Bitmap image is not valid");
}

TEST_F(FileReading, ShortFileIsAStreamReadError) {
  WriteFile("1.bmp", {'B', 'M', 0, 0, 0});
  const DecodeResult result = DecodePath("1.bmp");
  EXPECT_EQ(result.errorClass, "EReadError");
  EXPECT_EQ(result.message, "Stream read error");
}

TEST_F(FileReading, RelativePathResolvesAgainstTheDirectoryAtTheMomentOfReading) {
  for (const char* side : {"a", "b"})
    std::filesystem::create_directories(std::string(side) + "/ravu");
  WriteFile("a/ravu/1.bmp", Picture(2));
  WriteFile("b/ravu/1.bmp", Picture(3));
  std::filesystem::current_path("a");
  EXPECT_EQ(DecodePath("ravu/1.bmp").image.width, 2);
  std::filesystem::current_path("../b");
  EXPECT_EQ(DecodePath("ravu/1.bmp").image.width, 3);
}

TEST_F(FileReading, WholeFileIsReadAndDecodedAsInMemory) {
  std::vector<std::uint32_t> colours;
  for (std::uint32_t i = 0; i < 700 * 500; ++i) colours.push_back(i * 2654435761u >> 8);
  const Bytes bytes = Build(DirectColour(colours, 700, 500, 24));
  WriteFile("big.bmp", bytes);
  const DecodeResult fromFile = DecodePath("big.bmp");
  ASSERT_EQ(fromFile.errorClass, "") << fromFile.message;
  EXPECT_EQ(fromFile.image.pixels, DecodeBytes(bytes).image.pixels);
}

TEST_F(FileReading, FilePastTheReadLimitIsRefusedWithoutReadingIt) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "emscripten's truncate cannot make a file past 2 GiB; "
                  "file_reading_web_test.cpp refuses an answer of that size";
#endif
  // Sparse where the file system allows, so it takes no room: a reader that allocated its size
  // would take 3 GiB.
  WriteFile("huge.bmp", Picture(4));
  std::filesystem::resize_file("huge.bmp", std::uintmax_t{3} << 30);
  const DecodeResult result = DecodePath("huge.bmp");
  EXPECT_EQ(result.errorClass, "EOSError");
  EXPECT_EQ(result.message, NoMemoryText());
}

}  // namespace
}  // namespace melorin::bmptest
