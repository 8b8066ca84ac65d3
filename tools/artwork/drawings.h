#pragma once

// What the artwork tool draws: the cards' pictures and the application icon.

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

// The application icon, size x size pixels, opaque: a red flower with a yellow centre
// seen close up against dark foliage. Each size is drawn from the outlines, never
// scaled from another size, so small icons stay sharp.
QImage DrawFlowerIcon(int size);

// The same flower for a phone's home screen, which cuts an icon to a circle, a rounded square or
// a drop of its own choosing: the foliage fills the square to its edges and the flower lies
// wholly inside the circle of 80 % of its width that every such cut keeps.
QImage DrawMaskableFlowerIcon(int size);

}  // namespace melorin::artwork
