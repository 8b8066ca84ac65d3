#pragma once

// The system's words in the reader's messages, as the tests' system gives them: one source file
// per system.

#include <string>

namespace melorin::bmptest {

// The EOSError of memory the system will not give.
std::string NoMemoryText();

}  // namespace melorin::bmptest
