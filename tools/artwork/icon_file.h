#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace melorin::artwork {

// A Windows icon file holding the images in the order given, each opaque and square. Images
// of 256 pixels are stored as PNG, the smaller ones as 32-bit bitmaps with an empty mask,
// which every version of Windows (and Wine) reads.
QByteArray IconFile(const std::vector<QImage>& images);

}  // namespace melorin::artwork
