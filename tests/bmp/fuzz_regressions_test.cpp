// Every file the fuzzer ever found decodes or fails with one of the reader's own errors; under
// the sanitizers this also proves it reads nothing out of bounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "decode_result.h"

namespace melorin::bmptest {
namespace {

TEST(FuzzRegressions, EveryFoundFileDecodesOrFailsWithAReaderError) {
  const std::filesystem::path folder = MELORIN_FUZZ_REGRESSIONS;
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const bmpwriter::Bytes bytes{std::istreambuf_iterator<char>(in), {}};
    const DecodeResult result = DecodeBytes(bytes);  // anything but our errors escapes and fails
    if (result.errorClass.empty()) {
      EXPECT_EQ(result.image.pixels.size(),
                static_cast<std::size_t>(result.image.width) * result.image.height)
          << entry.path();
    }
    ++files;
  }
  RecordProperty("files", files);
}

}  // namespace
}  // namespace melorin::bmptest
