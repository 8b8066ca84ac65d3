#pragma once

#include <QImage>

#include "face_shapes.h"

namespace melorin::artwork {

// The 50 x 50 face picture of pair 1..kFaceCount: one large shape in its own colour on
// a light card. The shapes differ in outline, not only in colour, so that players who
// do not see colours well can still match them.
QImage DrawCardFace(int pair);

// The 50 x 50 card back: a dark blue diagonal lattice inside a light frame, dark and
// regular so that it cannot be mistaken for any face.
QImage DrawCardBack();

}  // namespace melorin::artwork
