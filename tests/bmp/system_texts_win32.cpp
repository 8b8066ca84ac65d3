#include "system_texts.h"

namespace melorin::bmptest {

// ERROR_NOT_ENOUGH_MEMORY as Wine words it; Windows says "Not enough memory resources are
// available to process this command".
const char* const kNoMemoryText = "System Error.  Code: 8.\r\nNot enough memory";

}  // namespace melorin::bmptest
