#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "system_terms.h"

// The page's address expands a path (system_terms_web.js).
extern "C" {
// The absolute URL of path against the page's base URL, in memory the caller frees; null when
// path makes no URL.
char* melorin_absolute_url(const char* path);
}

namespace melorin::system {

std::string ErrorDescription(int code) { return std::generic_category().message(code); }

std::string ExpandedPath(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> url(melorin_absolute_url(path.c_str()),
                                                        &std::free);
  return url ? std::string(url.get()) : std::string();
}

const char* const kLineBreak = "\n";
const int kOutOfMemoryCode = ENOMEM;

}  // namespace melorin::system
