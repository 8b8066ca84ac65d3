/*
 * Supplies the web's out-of-memory message that the shared file reading test expects.
 */
#include "system_texts.h"

namespace melorin::bmptest {

std::string NoMemoryText() { return "System Error.  Code: 48.\nOut of memory"; }

}  // namespace melorin::bmptest
