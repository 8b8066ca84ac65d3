/*
 * Gives the POSIX wording for error 12, ENOMEM, on two lines.
 */
#include "system_texts.h"

namespace melorin::bmptest {

const char* const kNoMemoryText = "System Error.  Code: 12.\nCannot allocate memory";

}  // namespace melorin::bmptest
