#pragma once

#include <functional>
#include <memory>
#include <string>

#include "bmp_reader.h"
#include "picture.h"

namespace melorin {

// A picture object: one decoded bitmap, or nothing while none was loaded.
class TBitmapPicture final : public Picture {
 public:
  // Chooses the reader by the path's extension; only "bmp" (any case) has one.
  // Throws the reader's error, or EInvalidGraphic for another extension, and then
  // keeps the image it held.
  void LoadFromFile(const std::string& path) override;
  // Takes the image of another TBitmapPicture. Images never change once decoded,
  // so the two share the pixels and each stays independent of what the other
  // holds next.
  void Assign(const Picture& source) override;

  // Null while the picture holds nothing.
  const bmp::Image* Image() const { return image_.get(); }
  // Whether there is anything to draw: a loaded image of at least one pixel.
  bool Drawable() const { return image_ && !image_->Empty(); }

  // Called after every change of the image.
  std::function<void()> OnChange;

 private:
  void SetImage(std::shared_ptr<const bmp::Image> image);

  std::shared_ptr<const bmp::Image> image_;
};

}  // namespace melorin
