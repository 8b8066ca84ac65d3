#include "bitmap_picture.h"

#include <algorithm>
#include <cctype>

#include "exception.h"

namespace melorin {

namespace {

// The text after the last dot of the file name; empty when it has none. Both
// separators count, so the same rule serves Windows paths.
std::string Extension(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\");
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return {};
  return path.substr(dot + 1);
}

bool EqualsIgnoringCase(const std::string& text, const char* lowerCase) {
  const std::string expected(lowerCase);
  return std::equal(text.begin(), text.end(), expected.begin(), expected.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

}  // namespace

void TBitmapPicture::LoadFromFile(const std::string& path) {
  const std::string extension = Extension(path);
  if (!EqualsIgnoringCase(extension, "bmp")) {
    throw EInvalidGraphic("Unknown picture file extension (." + extension + ")");
  }
  SetImage(std::make_shared<const bmp::Image>(bmp::DecodeFile(path)));
}

void TBitmapPicture::Assign(const Picture& source) {
  SetImage(dynamic_cast<const TBitmapPicture&>(source).image_);
}

void TBitmapPicture::SetImage(std::shared_ptr<const bmp::Image> image) {
  image_ = std::move(image);
  if (OnChange) OnChange();
}

}  // namespace melorin
