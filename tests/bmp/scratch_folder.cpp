#include "scratch_folder.h"

#include <random>

namespace melorin::bmptest {

using namespace bmpwriter;

void ScratchFolder::SetUp() {
  previous_ = std::filesystem::current_path();
  std::random_device seed;
  std::mt19937 draw(seed());
  std::filesystem::path folder;
  do {
    folder = std::filesystem::temp_directory_path() / ("melorin-bmp-" + std::to_string(draw()));
  } while (!std::filesystem::create_directory(folder));
  std::filesystem::current_path(folder);
  folder_ = std::filesystem::current_path();  // as the system spells it
}

void ScratchFolder::TearDown() {
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(folder_);
}

Bytes ScratchFolder::Picture(std::int32_t width) {
  return Build(DirectColour(std::vector<std::uint32_t>(width, 0x336699), width, 1, 24));
}

}  // namespace melorin::bmptest
