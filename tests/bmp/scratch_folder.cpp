#include "scratch_folder.h"

namespace melorin::bmptest {

bmpwriter::Bytes ScratchFolder::Picture(std::int32_t width) {
  return bmpwriter::Build(
      bmpwriter::DirectColour(std::vector<std::uint32_t>(width, 0x336699), width, 1, 24));
}

}  // namespace melorin::bmptest
