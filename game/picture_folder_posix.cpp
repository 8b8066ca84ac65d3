#include "picture_folder.h"

namespace melorin {

const char* const kPictureFolder = "ravu/";

}  // namespace melorin
