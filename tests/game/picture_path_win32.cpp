#include "picture_path.h"

namespace melorin::testing {

std::string PicturePath(const std::string& file) { return "ravu\\" + file; }

}  // namespace melorin::testing
