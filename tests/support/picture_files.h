#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace melorin::testing {

// A fresh working directory with a ravu/ folder, entered for the life of the
// object and removed afterwards.
class PictureFiles {
 public:
  PictureFiles();
  ~PictureFiles();
  PictureFiles(const PictureFiles&) = delete;
  PictureFiles& operator=(const PictureFiles&) = delete;

  // ravu/name: a picture of width x height in one colour (0xRRGGBB), or any bytes.
  void WritePicture(const std::string& name, int width, int height, std::uint32_t colour);
  void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes);
  // 50 x 50 pictures for all eighteen faces, each in FaceColour, and for the cover.
  void WriteBoard();
  void RemoveRavu();

  // The working directory as the program sees it.
  std::string Path() const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
};

// The colours of the board WriteBoard makes.
std::uint32_t FaceColour(int pair);
inline constexpr std::uint32_t kCoverColour = 0x204060;

}  // namespace melorin::testing
