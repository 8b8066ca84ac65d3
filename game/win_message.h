#pragma once

#include <cstdint>
#include <string>

namespace melorin {

// The congratulation shown after the last pair, in UTF-8, with the number of
// cards opened in the game.
std::string WinMessage(std::int32_t openCount);

}  // namespace melorin
