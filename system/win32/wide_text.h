#pragma once

// Our texts are UTF-8 throughout; Windows' wide API takes and gives UTF-16.

#include <string>

namespace melorin::system {

std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);

}  // namespace melorin::system
