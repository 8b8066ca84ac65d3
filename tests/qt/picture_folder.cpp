#include "picture_folder.h"

#include <QDir>
#include <stdexcept>

#include "bmp_writer.h"

namespace melorin::testing {

PictureFolder::PictureFolder() : previous_(QDir::currentPath()) {
  if (!directory_.isValid() || !QDir(directory_.path()).mkdir("ravu") ||
      !QDir::setCurrent(directory_.path())) {
    throw std::runtime_error("cannot make a working directory for the test");
  }
}

PictureFolder::~PictureFolder() { QDir::setCurrent(previous_); }

void PictureFolder::WritePicture(const std::string& name, int width, int height, QRgb colour) {
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, colour);
  WriteBytes(name, bmpwriter::Build(bmpwriter::DirectColour(pixels, width, height, 24)));
}

void PictureFolder::WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  bmpwriter::WriteFile("ravu/" + name, bytes);
}

void PictureFolder::WriteBoard() {
  for (int pair = 1; pair <= 18; ++pair) {
    WritePicture(std::to_string(pair) + ".bmp", 50, 50, FaceColour(pair));
  }
  WritePicture("def.bmp", 50, 50, kCoverColour);
}

void PictureFolder::RemoveRavu() { QDir("ravu").removeRecursively(); }

QString PictureFolder::Path() const { return QDir::currentPath(); }

// Distinct for every pair and unlike the cover and the window background.
QRgb FaceColour(int pair) { return qRgb(200, pair * 12, 255 - pair * 12) & 0xFFFFFF; }

}  // namespace melorin::testing
