#pragma once

#include <string>

namespace melorin {

// The text the error box shows for an error's message (UTF-8): the message with a full stop
// added when its last byte is above "." in ASCII (a letter, a digit, any character past ASCII,
// and also "/", ":", "?", ")" and the like), none after ".", a blank, a line break or any other
// byte up to "." ("!", ",", "-" among them).
std::string ErrorBoxText(const std::string& message);

}  // namespace melorin
