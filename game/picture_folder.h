#pragma once

namespace melorin {

// "ravu" and the system's path separator: the pictures' paths are handed to the system as built.
// One source file per system: picture_folder_posix.cpp, picture_folder_win32.cpp.
extern const char* const kPictureFolder;

}  // namespace melorin
