#pragma once

#include <string>

namespace melorin::testing {

// The path the game must hand the system for a file of the picture folder: "ravu" and the
// system's separator. One source file per system.
std::string PicturePath(const std::string& file);

}  // namespace melorin::testing
