#pragma once

// What the error texts take from the system: one source file per system
// (system_terms_posix.cpp, system_terms_win32.cpp), chosen by the build.

#include <string>

namespace melorin::system {

// The system's description of an error code, untrimmed.
std::string ErrorDescription(int code);
// The path expanded against the working directory, or empty when the system cannot expand it.
std::string ExpandedPath(const std::string& path);

extern const char* const kLineBreak;
extern const int kOutOfMemoryCode;

}  // namespace melorin::system
