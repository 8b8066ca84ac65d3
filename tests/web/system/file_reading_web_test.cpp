// Reading picture files on the web: a file is the answer the page's request for it got. An open
// failure names the file's absolute URL and the standard phrase of the HTTP status that refused
// it, never the server's own, or "Network error" when no response came. Under node the page's
// address is the working directory (tests/web/window/node_page.js).
#include <gtest/gtest.h>

#include <filesystem>

#include "decode_result.h"
#include "scratch_folder.h"

extern "C" {
void page_test_answer(const char* path, int status);
void page_test_answer_size(const char* path, double size);
}

namespace melorin::bmptest {
namespace {

using namespace bmpwriter;

class FileReadingOnTheWeb : public ScratchFolder {
 protected:
  std::string Url(const std::string& relative) const { return "file://" + Full(relative); }
};

TEST_F(FileReadingOnTheWeb, MissingFileIsNotFoundAtItsAbsoluteUrl) {
  const DecodeResult result = DecodePath("ravu/1.bmp");
  EXPECT_EQ(result.errorClass, "EFOpenError");
  EXPECT_EQ(result.message, "Cannot open file \"" + Url("ravu/1.bmp") + "\". Not Found");
}

TEST_F(FileReadingOnTheWeb, UrlIsExpandedWithoutDotDot) {
  std::filesystem::create_directory("ravu");
  const DecodeResult result = DecodePath("ravu/../def.bmp");
  EXPECT_EQ(result.message, "Cannot open file \"" + Url("def.bmp") + "\". Not Found");
}

TEST_F(FileReadingOnTheWeb, NoResponseIsANetworkError) {
  WriteFile("1.bmp", Picture(4));
  page_test_answer("1.bmp", -1);
  const DecodeResult result = DecodePath("1.bmp");
  EXPECT_EQ(result.errorClass, "EFOpenError");
  EXPECT_EQ(result.message, "Cannot open file \"" + Url("1.bmp") + "\". Network error");
}

TEST_F(FileReadingOnTheWeb, FileIsReadWithTheAnswerItGotAtTheMomentOfReading) {
  WriteFile("1.bmp", Picture(4));
  EXPECT_EQ(DecodePath("1.bmp").image.width, 4);
  WriteFile("1.bmp", Picture(7));
  EXPECT_EQ(DecodePath("1.bmp").image.width, 7);
}

TEST_F(FileReadingOnTheWeb, BodyPastTheReadLimitIsRefusedWithoutReadingIt) {
  page_test_answer_size("huge.bmp", 3.0 * (1 << 30));
  const DecodeResult result = DecodePath("huge.bmp");
  EXPECT_EQ(result.errorClass, "EOSError");
  EXPECT_EQ(result.message, "System Error.  Code: 48.\nOut of memory");
}

struct Refusal {
  const char* name;
  int status;
  const char* reason;
};

constexpr Refusal kRefusals[] = {
    {"Forbidden", 403, "Forbidden"},
    {"NotFound", 404, "Not Found"},
    {"Gone", 410, "Gone"},
    {"TooManyRequests", 429, "Too Many Requests"},
    {"InternalServerError", 500, "Internal Server Error"},
    {"ServiceUnavailable", 503, "Service Unavailable"},
    {"StatusWithoutAStandardPhrase", 599, "HTTP status 599"},
};

class RefusedFile : public FileReadingOnTheWeb, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedFile, FailsToOpenWithTheStandardPhraseOfItsStatus) {
  WriteFile("def.bmp", Picture(4));
  page_test_answer("def.bmp", GetParam().status);
  const DecodeResult result = DecodePath("def.bmp");
  EXPECT_EQ(result.errorClass, "EFOpenError");
  EXPECT_EQ(result.message, "Cannot open file \"" + Url("def.bmp") + "\". " + GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Statuses, RefusedFile, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace melorin::bmptest
