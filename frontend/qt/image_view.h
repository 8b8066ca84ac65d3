#pragma once

#include <QImage>

#include "bmp_image.h"

namespace melorin {

// A QImage over the decoded pixels, which already have QImage::Format_RGB32's
// layout: no copy and no conversion. It must not outlive image.
QImage ImageView(const bmp::Image& image);

}  // namespace melorin
