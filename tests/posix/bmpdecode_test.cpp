// The bmpdecode tool: exactly one line, "ok W H" or "error ClassName: message" with a line
// break shown as \n, exit status 0 or 1, and the picture as a binary PPM when asked.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "decode_result.h"

namespace melorin::bmptest {
namespace {

using namespace bmpwriter;

struct ToolRun {
  std::string output;
  // Stays -1 when the pipe cannot be opened or the tool dies from a signal, a value no real exit
  // status (0 to 255) can equal.
  int exitCode = -1;
};

// The command goes through the shell with only the tool's own path quoted. The arguments are split
// at spaces, which is how two paths are passed, so no path may contain a space or a shell
// character.
ToolRun RunTool(const std::string& arguments) {
  ToolRun run;
  const std::string command = std::string("'") + MELORIN_BMPDECODE + "' " + arguments;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  // The output is read to its end before this waits for the tool; closing earlier could kill a
  // tool that is still writing.
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

class BmpDecodeTool : public testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/melorin-bmpdecode-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Write(const std::string& name, const Bytes& bytes) const {
    const std::string path = (folder_ / name).string();
    WriteFile(path, bytes);
    return path;
  }

  std::filesystem::path folder_;
};

TEST_F(BmpDecodeTool, PrintsOneLineAndExitsWithTheOutcome) {
  // Claims 60000 x 60000 pixels, 3.6 billion bytes at 8 bits each, while carrying only the
  // two-byte RLE end-of-bitmap mark, so the failure comes from the claimed size and not from the
  // amount of data.
  Layout hugeRle = Indexed({}, 0, 0, 8, {0}, kRle8);
  hugeRle.width = 60000;
  hugeRle.height = 60000;
  hugeRle.pixelData = {0, 1};
  const struct {
    const char* name;
    Bytes bytes;
    std::string line;
    int exitCode;
  } cases[] = {
      {"good.bmp", Build(DirectColour({1, 2, 3, 4, 5, 6}, 3, 2, 24)), "ok 3 2", 0},
      {"empty.bmp", {}, "ok 0 0", 0},
      {"short.bmp", {'B', 'M', 1, 2, 3}, "error EReadError: Stream read error", 1},
      {"png.bmp",
       {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'},
       "error EInvalidGraphic: Bitmap image is not valid",
       1},
      {"huge.bmp", Build(hugeRle),
       "error EOSError: System Error.  Code: 12.\\nCannot allocate memory", 1},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool(Write(c.name, c.bytes));
    EXPECT_EQ(run.output, c.line + "\n") << c.name;
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
  }
}

TEST_F(BmpDecodeTool, MissingFileNamesItsFullPath) {
  // The ravu folder is never created, so opening fails before any decoding.
  const std::string path = (folder_ / "ravu" / "1.bmp").string();
  const ToolRun run = RunTool(path);
  EXPECT_EQ(run.output,
            "error EFOpenError: Cannot open file \"" + path + "\". No such file or directory\n");
  EXPECT_EQ(run.exitCode, 1);
}

TEST_F(BmpDecodeTool, WritesTheDecodedPictureAsBinaryPpmTopRowFirst) {
  // Every byte from 01 to 12 hex differs, so a swapped channel or row would show. A row takes 9
  // bytes here, padded to 12 in a BMP but not in a PPM.
  const std::string bmp = Write(
      "in.bmp",
      Build(DirectColour({0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 0x101112}, 3, 2, 24)));
  const std::string ppm = (folder_ / "out.ppm").string();
  ASSERT_EQ(RunTool(bmp + " " + ppm).output, "ok 3 2\n");
  std::ifstream in(ppm, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), {}};
  // None of the 18 pixel bytes is zero, so the literal is appended whole.
  EXPECT_EQ(written,
            std::string("P6\n3 2\n255\n") +
                "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x12");
}

TEST_F(BmpDecodeTool, UnwritablePpmIsAnErrorLine) {
  const std::string bmp = Write("in.bmp", Build(DirectColour({1}, 1, 1, 24)));
  // The picture itself decodes, but its target folder does not exist; the error must replace the
  // "ok 1 1" line, not follow it.
  const std::string ppm = (folder_ / "no" / "out.ppm").string();
  const ToolRun run = RunTool(bmp + " " + ppm);
  EXPECT_EQ(run.output,
            "error Exception: Cannot create file \"" + ppm + "\". No such file or directory\n");
  EXPECT_EQ(run.exitCode, 1);
}

}  // namespace
}  // namespace melorin::bmptest
