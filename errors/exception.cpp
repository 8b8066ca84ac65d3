#include "exception.h"

#include "system_terms.h"

namespace melorin {

std::string SystemErrorText(int code) {
  std::string text = system::ErrorDescription(code);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' ||
                           text.back() == '\r' || text.back() == '.')) {
    text.pop_back();
  }
  return text;
}

std::string FullPath(const std::string& path) {
  const std::string full = system::ExpandedPath(path);
  return full.empty() ? path : full;
}

EFOpenError OpenError(const std::string& path, int code) {
  return OpenError(path, SystemErrorText(code));
}

EFOpenError OpenError(const std::string& path, const std::string& reason) {
  return EFOpenError("Cannot open file \"" + FullPath(path) + "\". " + reason);
}

EOSError SystemError(int code) {
  return EOSError("System Error.  Code: " + std::to_string(code) + "." + system::kLineBreak +
                  SystemErrorText(code));
}

EOSError OutOfMemoryError() { return SystemError(system::kOutOfMemoryCode); }

}  // namespace melorin
