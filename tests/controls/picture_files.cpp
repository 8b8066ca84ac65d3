/*
 * Gives a test its own temporary directory with a ravu folder in it and makes it the working
 * directory of the whole process until the object is destroyed.
 */
#include "picture_files.h"

#include <random>

#include "bmp_writer.h"

namespace melorin::testing {

PictureFiles::PictureFiles() : previous_(std::filesystem::current_path()) {
  std::random_device entropy;
  directory_ = std::filesystem::temp_directory_path() /
               ("melorin-controls-" + std::to_string(entropy()) + std::to_string(entropy()));
  std::filesystem::create_directories(directory_ / "ravu");
  std::filesystem::current_path(directory_);
}

// The working directory is put back first, since Windows will not remove one in use. The error
// codes keep a failed cleanup from throwing out of the destructor.
PictureFiles::~PictureFiles() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(directory_, ignored);
}

void PictureFiles::WritePicture(const std::string& name, int width, int height,
                                std::uint32_t colour) {
  // The cast widens the product before it can overflow int.
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, colour);
  WriteBytes(name, bmpwriter::Build(bmpwriter::DirectColour(pixels, width, height, 24)));
}

void PictureFiles::WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  bmpwriter::WriteFile("ravu/" + name, bytes);
}

}  // namespace melorin::testing
