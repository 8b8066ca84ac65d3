#include <filesystem>
#include <system_error>

#include "system_terms.h"

namespace melorin::system {

std::string ExpandedPath(const std::string& path) {
  std::error_code failed;
  const std::filesystem::path full = std::filesystem::absolute(path, failed);
  return failed ? std::string() : full.lexically_normal().string();
}

}  // namespace melorin::system
