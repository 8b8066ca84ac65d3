#include <cerrno>
#include <system_error>

#include "system_terms.h"

// The terms of the systems whose error codes are errno values (Linux, and the web's C library).
namespace melorin::system {

std::string ErrorDescription(int code) { return std::generic_category().message(code); }

const char* const kLineBreak = "\n";
const int kOutOfMemoryCode = ENOMEM;

}  // namespace melorin::system
