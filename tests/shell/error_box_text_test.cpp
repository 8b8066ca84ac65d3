#include <gtest/gtest.h>

#include "application_base.h"

namespace melorin::testing {
namespace {

// A full stop goes after a final character whose code is above "."'s.
TEST(ErrorBoxTextTest, AddsAFullStopOnlyAfterACharacterAboveTheFullStop) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"Cannot open file \"/x/ravu/1.bmp\". No such file or directory",
       "Cannot open file \"/x/ravu/1.bmp\". No such file or directory."},
      {"Stream read error.", "Stream read error."},
      {"System Error.  Code: 5.\nInput/output error",
       "System Error.  Code: 5.\nInput/output error."},
      {"ends in a line break\n", "ends in a line break\n"},
      {"ends in a blank ", "ends in a blank "},
      {"Code 7", "Code 7."},
      {"slash/", "slash/."},
      {"minus-", "minus-"},
      {"comma,", "comma,"},
      {"(bracket)", "(bracket)"},
      {"За игру", "За игру."},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
  }
}

}  // namespace
}  // namespace melorin::testing
