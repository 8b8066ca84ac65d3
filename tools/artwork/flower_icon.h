#pragma once

#include <QImage>

namespace melorin::artwork {

// The application icon, size x size pixels, opaque: a red flower with a yellow centre
// seen close up against dark foliage. Each size is drawn from the outlines, never
// scaled from another size, so small icons stay sharp.
QImage DrawFlowerIcon(int size);

// The same flower for a phone's home screen, which cuts an icon to a circle, a rounded square or
// a drop of its own choosing: the foliage fills the square to its edges and the flower lies
// wholly inside the circle of 80 % of its width that every such cut keeps.
QImage DrawMaskableFlowerIcon(int size);

}  // namespace melorin::artwork
