#pragma once

#include <cstdint>
#include <vector>

#include "bmp_headers.h"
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

// The picture's memory, within the budget (pixel_budget.cpp). Each throws OutOfMemoryError() when
// width x height is past the budget or the memory is refused.

// Room for width x height pixels, empty, to be appended row by row.
std::vector<std::uint32_t> ReservePixels(std::int32_t width, std::int32_t height,
                                         const PixelBudget& budget);
// width x height pixels, all of one colour.
std::vector<std::uint32_t> FilledPixels(std::int32_t width, std::int32_t height,
                                        std::uint32_t colour, const PixelBudget& budget);

}  // namespace melorin::bmp
