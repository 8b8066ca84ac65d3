#pragma once

// What the error texts take from the system, each system's in system/<system>/ (the systems
// whose codes are errno values share errno_terms.cpp).

#include <string>

namespace melorin::system {

// The system's description of an error code, untrimmed.
std::string ErrorDescription(int code);
// The path expanded against the working directory (on the web, the page's address), or empty
// when the system cannot expand it.
std::string ExpandedPath(const std::string& path);

extern const char* const kLineBreak;
extern const int kOutOfMemoryCode;

}  // namespace melorin::system
