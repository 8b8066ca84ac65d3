#pragma once

#include <string>

namespace melorin {

enum class BoxKind { kInformation, kError };

// Shows text in the page's modal box with caption, its icon and an OK button, and returns once
// the player has closed it. The board takes no press meanwhile.
void ShowMessageBox(BoxKind kind, const std::string& caption, const std::string& text);

}  // namespace melorin
