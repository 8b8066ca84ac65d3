#pragma once

// What the system itself says, for the expected texts of the Windows tests: taken from the
// system the tests run on, so that they hold on Windows in its own words and language as well
// as under Wine.

#include <windows.h>

#include <string>

namespace melorin::testing {

// FormatMessageW's text for a system error code, in UTF-8, less its trailing blanks, line
// breaks and full stops: the way the game's error messages end with it.
std::string SystemReason(DWORD code);

// Whether the tests run under Wine, whose own words the tests then know and pin.
bool UnderWine();

}  // namespace melorin::testing
