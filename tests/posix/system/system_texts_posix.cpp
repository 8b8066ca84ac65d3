/*
 * Supplies the out-of-memory message tests expect here, with errno 12's wording.
 */
#include "system_texts.h"

namespace melorin::bmptest {

std::string NoMemoryText() { return "System Error.  Code: 12.\nCannot allocate memory"; }

}  // namespace melorin::bmptest
