#include <cerrno>
#include <filesystem>
#include <system_error>

#include "system_terms.h"

namespace melorin::system {

std::string ErrorDescription(int code) { return std::generic_category().message(code); }

std::string ExpandedPath(const std::string& path) {
  std::error_code failed;
  const std::filesystem::path full = std::filesystem::absolute(path, failed);
  return failed ? std::string() : full.lexically_normal().string();
}

const char* const kLineBreak = "\n";
const int kOutOfMemoryCode = ENOMEM;

}  // namespace melorin::system
