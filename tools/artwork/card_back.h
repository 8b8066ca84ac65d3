#pragma once

#include <QImage>

namespace melorin::artwork {

// The 50 x 50 card back: a dark blue diagonal lattice inside a light frame, dark and
// regular so that it cannot be mistaken for any face.
QImage DrawCardBack();

}  // namespace melorin::artwork
