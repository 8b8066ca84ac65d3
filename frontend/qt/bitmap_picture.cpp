#include "bitmap_picture.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "bmp_image.h"
#include "exception.h"

namespace melorin {

namespace {

// The text after the last dot of the file name; empty when it has none.
std::string Extension(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(dot + 1);
}

bool EqualsIgnoringCase(const std::string& text, const char* lowerCase) {
  const std::string expected(lowerCase);
  return std::equal(text.begin(), text.end(), expected.begin(), expected.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

}  // namespace

QImage TBitmapPicture::Wrap(bmp::Image&& decoded) {
  if (decoded.Empty()) return QImage();
  auto pixels = std::make_unique<std::vector<std::uint32_t>>(std::move(decoded.pixels));
  QImage image(
      reinterpret_cast<uchar*>(pixels->data()), decoded.width, decoded.height,
      static_cast<qsizetype>(decoded.width) * static_cast<qsizetype>(sizeof(std::uint32_t)),
      QImage::Format_RGB32,
      [](void* buffer) { delete static_cast<std::vector<std::uint32_t>*>(buffer); }, pixels.get());
  // A null image never calls its clean-up, so the buffer stays ours to free.
  if (!image.isNull()) pixels.release();
  return image;
}

void TBitmapPicture::LoadFromFile(const std::string& path) {
  const std::string extension = Extension(path);
  if (!EqualsIgnoringCase(extension, "bmp")) {
    throw EInvalidGraphic("Unknown picture file extension (." + extension + ")");
  }
  image_ = Wrap(bmp::DecodeFile(path));
}

void TBitmapPicture::Assign(const Picture& source) {
  image_ = dynamic_cast<const TBitmapPicture&>(source).image_;
}

}  // namespace melorin
