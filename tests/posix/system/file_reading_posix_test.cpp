// Reading picture files on Linux: the open failures in the system's words with the full path,
// what is not a regular file, and the file closed whatever happens.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "decode_result.h"
#include "scratch_folder.h"

namespace melorin::bmptest {
namespace {

using namespace bmpwriter;

using FileReadingOnPosix = ScratchFolder;

// Counts directory entries, including "." and ".." and the descriptor opendir itself holds. These
// extras are the same in each call, so only the difference between two counts means anything.
int OpenDescriptors() {
  int count = 0;
  DIR* dir = opendir("/proc/self/fd");
  while (readdir(dir) != nullptr) ++count;
  closedir(dir);
  return count;
}

TEST_F(FileReadingOnPosix, MissingFolderFailsWithTheFullPath) {
  const DecodeResult result = DecodePath("ravu/1.bmp");
  EXPECT_EQ(result.errorClass, "EFOpenError");
  EXPECT_EQ(result.message,
            "Cannot open file \"" + Full("ravu/1.bmp") + "\". No such file or directory");
}

TEST_F(FileReadingOnPosix, PathIsExpandedWithoutDotDot) {
  // The folder exists, so the path as given would also lead to def.bmp; only the message shows
  // whether ".." was folded away.
  std::filesystem::create_directory("ravu");
  const DecodeResult result = DecodePath("ravu/../def.bmp");
  EXPECT_EQ(result.message,
            "Cannot open file \"" + Full("def.bmp") + "\". No such file or directory");
}

TEST_F(FileReadingOnPosix, FolderInPlaceOfTheFileFailsToOpen) {
  // Makes def.bmp itself a directory. Linux lets a directory be opened read-only, so a plain open
  // would not report this.
  std::filesystem::create_directories("ravu/def.bmp");
  const DecodeResult result = DecodePath("ravu/def.bmp");
  EXPECT_EQ(result.errorClass, "EFOpenError");
  EXPECT_EQ(result.message, "Cannot open file \"" + Full("ravu/def.bmp") + "\". Is a directory");
}

TEST_F(FileReadingOnPosix, FifoInPlaceOfTheFileFailsInsteadOfWaitingForAWriter) {
  // A blocking read-only open of a FIFO waits for a writer, so a regression here would hang the
  // test, not fail it.
  ASSERT_EQ(mkfifo("1.bmp", 0600), 0);
  const DecodeResult result = DecodePath("1.bmp");
  EXPECT_EQ(result.errorClass, "EFOpenError");
  EXPECT_EQ(result.message, "Cannot open file \"" + Full("1.bmp") + "\". Invalid argument");
}

TEST_F(FileReadingOnPosix, FileIsClosedAfterSuccessAndAfterEveryKindOfFailure) {
  std::vector<std::string> names = WriteFilePerOutcome();
  std::filesystem::create_directory("folder.bmp");
  names.insert(names.end(), {"folder.bmp", "none.bmp"});
  const int before = OpenDescriptors();
  // Repeated rounds widen a leak: one descriptor lost per read of a single file would leave the
  // count 3 higher.
  for (int i = 0; i < 3; ++i) {
    for (const std::string& name : names) DecodePath(name);
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace melorin::bmptest
