#include "exception.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace melorin {

std::string SystemErrorText(int errorNumber) {
  std::string text = std::generic_category().message(errorNumber);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' ||
                           text.back() == '\r' || text.back() == '.')) {
    text.pop_back();
  }
  return text;
}

EFOpenError OpenError(const std::string& path, int errorNumber) {
  std::error_code ignored;
  std::string full = std::filesystem::absolute(path, ignored).lexically_normal().string();
  if (full.empty()) full = path;
  return EFOpenError("Cannot open file \"" + full + "\". " + SystemErrorText(errorNumber));
}

EOSError SystemError(int errorNumber) {
  return EOSError("System Error.  Code: " + std::to_string(errorNumber) + ".\n" +
                  SystemErrorText(errorNumber));
}

}  // namespace melorin
