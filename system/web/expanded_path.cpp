#include <cstdlib>
#include <memory>

#include "system_terms.h"

// The page's address expands a path (expanded_path.js).
extern "C" {
// The absolute URL of path against the page's base URL, in memory the caller frees; null when
// path makes no URL.
char* page_absolute_url(const char* path);
}

namespace melorin::system {

std::string ExpandedPath(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> url(page_absolute_url(path.c_str()),
                                                        &std::free);
  return url ? std::string(url.get()) : std::string();
}

}  // namespace melorin::system
