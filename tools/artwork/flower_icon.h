#pragma once

#include <QImage>

namespace melorin::artwork {

// The application icon, size x size pixels, opaque: a red flower with a yellow centre
// seen close up against dark foliage. Each size is drawn from the outlines, never
// scaled from another size, so small icons stay sharp.
QImage DrawFlowerIcon(int size);

}  // namespace melorin::artwork
