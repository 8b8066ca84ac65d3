#pragma once

#include "bitmap_info.h"
#include "byte_reader.h"

namespace melorin::bmp {

// The first phase of decoding: the file header, the bitmap header, the colour masks and the
// placement of the colour table and the pixels. Throws EReadError where the file ends inside
// them and EInvalidGraphic for anything this reader does not accept.
BitmapInfo ReadHeaders(const ByteReader& reader);

}  // namespace melorin::bmp
