#pragma once

#include <QImage>
#include <string>

#include "bmp_image.h"
#include "card_control.h"

namespace melorin {

// A card's picture: one bitmap, or nothing while no file has been loaded.
class TBitmapPicture final : public Picture {
 public:
  // Chooses the reader by the path's extension; only "bmp" (any case) has one.
  // Throws the reader's error, or EInvalidGraphic for another extension, and then
  // keeps the image it held.
  void LoadFromFile(const std::string& path) override;
  // Takes a copy of another TBitmapPicture's image; later changes to either
  // leave the other as it was.
  void Assign(const Picture& source) override;

  // Null while the picture holds nothing or an empty (0-pixel) image.
  const QImage& Image() const { return image_; }

  // The decoder's rows already have QImage::Format_RGB32's layout, so the image
  // takes over the pixel buffer instead of copying or converting it.
  static QImage Wrap(bmp::Image&& decoded);

 private:
  QImage image_;
};

}  // namespace melorin
