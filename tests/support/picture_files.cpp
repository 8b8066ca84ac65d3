/*
 * Gives a test its own randomly named folder under the system's temporary directory and makes it
 * the working directory, so that relative paths such as ravu/1.bmp reach the test's pictures.
 * Writes go through the working directory, while removal uses the stored full path. Because the
 * working directory belongs to the whole process, two of these objects should not overlap in one
 * program unless the inner one ends first.
 */
#include "picture_files.h"

#include <random>

#include "bmp_writer.h"

namespace melorin::testing {

PictureFiles::PictureFiles() : previous_(std::filesystem::current_path()) {
  std::random_device entropy;
  directory_ = std::filesystem::temp_directory_path() /
               ("melorin-test-" + std::to_string(entropy()) + std::to_string(entropy()));
  std::filesystem::create_directories(directory_ / "ravu");
  std::filesystem::current_path(directory_);
}

PictureFiles::~PictureFiles() {
  std::error_code ignored;
  // Leaves the folder before deleting it, since some systems refuse to remove a current directory.
  // The error_code overloads keep the destructor from throwing.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(directory_, ignored);
}

void PictureFiles::WritePicture(const std::string& name, int width, int height,
                                std::uint32_t colour) {
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, colour);
  WriteBytes(name, bmpwriter::Build(bmpwriter::DirectColour(pixels, width, height, 24)));
}

void PictureFiles::WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  bmpwriter::WriteFile("ravu/" + name, bytes);
}

void PictureFiles::WriteBoard() {
  for (int pair = 1; pair <= 18; ++pair) {
    WritePicture(std::to_string(pair) + ".bmp", 50, 50, FaceColour(pair));
  }
  WritePicture("def.bmp", 50, 50, kCoverColour);
}

void PictureFiles::RemoveRavu() { std::filesystem::remove_all(directory_ / "ravu"); }

std::string PictureFiles::Path() const { return directory_.string(); }

// Distinct for every pair and unlike the cover and the window background.
std::uint32_t FaceColour(int pair) {
  // Pair 1 gives 0xC80CF3 and pair 18 gives 0xC8D827. Green and blue stay within a byte up to pair
  // 21; at 22, pair * 12 is 264 and would spill into red.
  return (200u << 16) | (static_cast<std::uint32_t>(pair * 12) << 8) |
         static_cast<std::uint32_t>(255 - pair * 12);
}

}  // namespace melorin::testing
