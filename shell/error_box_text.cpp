#include "error_box_text.h"

namespace melorin {

// In UTF-8 every byte of a character past ASCII is above ".", so the last byte
// decides as the last character would.
std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
  return message;
}

}  // namespace melorin
