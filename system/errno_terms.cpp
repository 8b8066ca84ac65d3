#include <cerrno>
#include <cstring>

#include "system_terms.h"

// The terms of the systems whose error codes are errno values (Linux, and the web's C library).
namespace melorin::system {

// The C library's own text, which std::generic_category() would give too, without the C++
// run-time's formatting of codes that the library does not know.
std::string ErrorDescription(int code) { return std::strerror(code); }

const char* const kLineBreak = "\n";
const int kOutOfMemoryCode = ENOMEM;

}  // namespace melorin::system
