#pragma once

#include "bitmap_info.h"
#include "bmp_reader.h"
#include "byte_reader.h"
#include "pixel_format.h"

namespace melorin::bmp {

// The second phase: the pixels, after ReadHeaders and MakePixelFormat.

// Uncompressed and bit-field rows. Throws EReadError when the file does not hold every row,
// before anything is allocated, then EOSError past the budget.
Image DecodeRows(const ByteReader& reader, const BitmapInfo& info, const PixelFormat& format,
                 const PixelBudget& budget);

// RLE8 and RLE4 streams, bottom-up. Throws EReadError when the stream ends before its end of
// bitmap; pixels it puts outside the picture are dropped.
Image DecodeRle(const ByteReader& reader, const BitmapInfo& info, const PixelFormat& format,
                const PixelBudget& budget);

}  // namespace melorin::bmp
