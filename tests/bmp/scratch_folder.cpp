/*
 * Makes small one-row pictures in memory and writes the sample files into the working directory.
 */
#include "scratch_folder.h"

namespace melorin::bmptest {

bmpwriter::Bytes ScratchFolder::Picture(std::int32_t width) {
  return bmpwriter::Build(
      bmpwriter::DirectColour(std::vector<std::uint32_t>(width, 0x336699), width, 1, 24));
}

std::vector<std::string> ScratchFolder::WriteFilePerOutcome() {
  bmpwriter::WriteFile("good.bmp", Picture(4));
  bmpwriter::Bytes cut = Picture(4);
  // Ends inside the headers: the file header alone takes 14 bytes.
  cut.resize(20);
  bmpwriter::WriteFile("cut.bmp", cut);
  bmpwriter::WriteFile("invalid.bmp", bmpwriter::Bytes(64, 'x'));
  return {"good.bmp", "cut.bmp", "invalid.bmp"};
}

}  // namespace melorin::bmptest
