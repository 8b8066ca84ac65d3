#pragma once

#include <string>

namespace melorin {

// The text the error box shows for an error's message (UTF-8): the message with
// a full stop added when it ends in a character above "." (a letter or digit),
// but not after ".", a blank, a line break or other punctuation.
std::string ErrorBoxText(const std::string& message);

}  // namespace melorin
