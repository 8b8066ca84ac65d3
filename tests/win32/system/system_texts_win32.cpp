/*
 * Builds the expected out-of-memory message around the running system's own wording.
 */
#include "system_texts.h"
#include "system_words_win32.h"

namespace melorin::bmptest {

std::string NoMemoryText() {
  return "System Error.  Code: 8.\r\n" + testing::SystemReason(ERROR_NOT_ENOUGH_MEMORY);
}

}  // namespace melorin::bmptest
