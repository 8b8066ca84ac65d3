// Reading picture files: paths against the working directory of the moment, the open failures
// with the full path, and the file closed whatever happens.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "decode_result.h"

namespace melorin::bmptest {
namespace {

using namespace bmpwriter;

// Gives each test a fresh temporary folder as the working directory, so relative names cannot meet
// files of another test. The working directory belongs to the whole process and has to be put back
// afterwards.
class FileReading : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char pattern[] = "/tmp/melorin-bmp-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    std::filesystem::current_path(folder_);
    folder_ = std::filesystem::current_path();  // as the system spells it
  }
  void TearDown() override {
    // Leaves the folder before deleting it, so the process is not left in a directory that no
    // longer exists.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  // One row in one colour; tests tell such files apart by their width.
  static Bytes Picture(std::int32_t width) {
    return Build(DirectColour(std::vector<std::uint32_t>(width, 0x336699), width, 1, 24));
  }
  std::string Full(const std::string& relative) const { return (folder_ / relative).string(); }

  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

// The count includes the dot entries and the descriptor opendir itself holds. These are the same
// at each call, so only the difference between two counts means anything.
int OpenDescriptors() {
  int count = 0;
  DIR* dir = opendir("/proc/self/fd");
  while (readdir(dir) != nullptr) ++count;
  closedir(dir);
  return count;
}

TEST_F(FileReading, MissingFolderFailsWithTheFullPath) {
  const DecodeResult result = DecodePath("ravu/1.bmp");
  EXPECT_EQ(result.errorClass, "EFOpenError");
  EXPECT_EQ(result.message,
            "Cannot open file \"" + Full("ravu/1.bmp") + "\". No such file or directory");
}

TEST_F(FileReading, PathIsExpandedWithoutDotDot) {
  // The folder exists so that the path would resolve even unexpanded; only the name in the message
  // shows that the dot-dot was removed.
  std::filesystem::create_directory("ravu");
  const DecodeResult result = DecodePath("ravu/../def.bmp");
  EXPECT_EQ(result.message,
            "Cannot open file \"" + Full("def.bmp") + "\". No such file or directory");
}

TEST_F(FileReading, FolderInPlaceOfTheFileFailsToOpen) {
  // On Linux, opening a directory for reading succeeds, so the open call alone does not give this
  // error.
  std::filesystem::create_directories("ravu/def.bmp");
  const DecodeResult result = DecodePath("ravu/def.bmp");
  EXPECT_EQ(result.errorClass, "EFOpenError");
  EXPECT_EQ(result.message, "Cannot open file \"" + Full("ravu/def.bmp") + "\". Is a directory");
}

TEST_F(FileReading, FifoInPlaceOfTheFileFailsInsteadOfWaitingForAWriter) {
  // A plain open of a FIFO for reading blocks until a writer comes, and none ever does here, so
  // such a reader would hang the test.
  ASSERT_EQ(mkfifo("1.bmp", 0600), 0);
  const DecodeResult result = DecodePath("1.bmp");
  EXPECT_EQ(result.errorClass, "EFOpenError");
  EXPECT_EQ(result.message, "Cannot open file \"" + Full("1.bmp") + "\". Invalid argument");
}

TEST_F(FileReading, EmptyFileIsAnEmptyPicture) {
  WriteFile("1.bmp", {});
  const DecodeResult result = DecodePath("1.bmp");
  EXPECT_EQ(result.errorClass, "");
  EXPECT_TRUE(result.image.Empty());
  EXPECT_TRUE(result.image.pixels.empty());
}

TEST_F(FileReading, PngUnderABmpNameIsNotAValidBitmap) {
  // These 33 bytes are more than a file header needs, so the refusal comes from the signature and
  // not from a short read.
  const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,    0,    0,
                     13,   'I', 'H', 'D', 'R',  0,    0,    0,    50,   0,    0,
                     0,    50,  8,   2,   0,    0,    0,    0x3F, 0x5B, 0x1E, 0x5A};
  WriteFile("1.bmp", png);
  const DecodeResult result = DecodePath("1.bmp");
  EXPECT_EQ(result.errorClass, "EInvalidGraphic");
  EXPECT_EQ(result.message, "Bitmap image is not valid");
}

TEST_F(FileReading, ShortFileIsAStreamReadError) {
  // The signature is right, so the length is the only fault.
  WriteFile("1.bmp", {'B', 'M', 0, 0, 0});
  const DecodeResult result = DecodePath("1.bmp");
  EXPECT_EQ(result.errorClass, "EReadError");
  EXPECT_EQ(result.message, "Stream read error");
}

TEST_F(FileReading, RelativePathResolvesAgainstTheDirectoryAtTheMomentOfReading) {
  for (const char* side : {"a", "b"})
    std::filesystem::create_directories(std::string(side) + "/ravu");
  // The same relative name leads to different widths, 2 and 3, which tell which file was read. A
  // directory remembered from the first call would give 2 twice.
  WriteFile("a/ravu/1.bmp", Picture(2));
  WriteFile("b/ravu/1.bmp", Picture(3));
  std::filesystem::current_path("a");
  EXPECT_EQ(DecodePath("ravu/1.bmp").image.width, 2);
  std::filesystem::current_path("../b");
  EXPECT_EQ(DecodePath("ravu/1.bmp").image.width, 3);
}

TEST_F(FileReading, WholeFileIsReadAndDecodedAsInMemory) {
  std::vector<std::uint32_t> colours;
  // The product wraps modulo 2^32 and the shift leaves 24 bits, so the top byte of each colour is
  // zero. The picture takes 1050000 bytes of pixels.
  for (std::uint32_t i = 0; i < 700 * 500; ++i) colours.push_back(i * 2654435761u >> 8);
  const Bytes bytes = Build(DirectColour(colours, 700, 500, 24));
  WriteFile("big.bmp", bytes);
  const DecodeResult fromFile = DecodePath("big.bmp");
  ASSERT_EQ(fromFile.errorClass, "") << fromFile.message;
  EXPECT_EQ(fromFile.image.pixels, DecodeBytes(bytes).image.pixels);
}

TEST_F(FileReading, FilePastTheReadLimitIsRefusedWithoutReadingIt) {
  // Sparse, so it takes no room: a reader that allocated its size would take 3 GiB.
  WriteFile("huge.bmp", Picture(4));
  // The file starts with a good picture, so its size is the only reason to refuse it. The wide
  // type matters because 3 << 30 overflows an int.
  std::filesystem::resize_file("huge.bmp", std::uintmax_t{3} << 30);
  const DecodeResult result = DecodePath("huge.bmp");
  EXPECT_EQ(result.errorClass, "EOSError");
  EXPECT_EQ(result.message, "System Error.  Code: 12.\nCannot allocate memory");
}

TEST_F(FileReading, FileIsClosedAfterSuccessAndAfterEveryKindOfFailure) {
  WriteFile("good.bmp", Picture(4));
  Bytes cut = Picture(4);
  // Keeps the file header and 6 bytes of the bitmap header, which gives a read error after the
  // file was opened.
  cut.resize(20);
  WriteFile("cut.bmp", cut);
  WriteFile("invalid.bmp", Bytes(64, 'x'));
  std::filesystem::create_directory("folder.bmp");
  // Counted once all the files are written, so only the decoding below can change the number.
  const int before = OpenDescriptors();
  // Repeating the round makes a descriptor lost on any one path add up.
  for (int i = 0; i < 3; ++i) {
    for (const char* name : {"good.bmp", "cut.bmp", "invalid.bmp", "folder.bmp", "none.bmp"}) {
      DecodePath(name);
    }
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace melorin::bmptest
