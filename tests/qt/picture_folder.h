#pragma once

#include <QRgb>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

namespace melorin::testing {

// A fresh working directory with an empty ravu/ folder, entered for the life
// of the object.
class PictureFolder {
 public:
  PictureFolder();
  ~PictureFolder();
  PictureFolder(const PictureFolder&) = delete;
  PictureFolder& operator=(const PictureFolder&) = delete;

  // A picture of width x height in one colour (0xRRGGBB), or any bytes, as ravu/name.
  void WritePicture(const std::string& name, int width, int height, QRgb colour);
  void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes);
  // 50 x 50 pictures for all eighteen faces, each in FaceColour, and for the cover.
  void WriteBoard();
  void RemoveRavu();

  // The working directory as the program sees it.
  QString Path() const;

 private:
  QTemporaryDir directory_;
  QString previous_;
};

// The colours of the board WriteBoard makes.
QRgb FaceColour(int pair);
inline constexpr QRgb kCoverColour = 0x204060;

}  // namespace melorin::testing
