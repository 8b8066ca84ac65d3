#include "image_view.h"

namespace melorin {

QImage ImageView(const bmp::Image& image) {
  if (image.Empty()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                static_cast<qsizetype>(image.width) * static_cast<qsizetype>(sizeof(std::uint32_t)),
                QImage::Format_RGB32);
}

}  // namespace melorin
