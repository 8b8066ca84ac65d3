#pragma once

// The system's words in the reader's messages, as the tests' system gives them: one source file
// per system.

namespace melorin::bmptest {

// The EOSError of memory the system will not give.
extern const char* const kNoMemoryText;

}  // namespace melorin::bmptest
