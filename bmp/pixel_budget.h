#pragma once

#include <cstdint>
#include <vector>

#include "bmp_reader.h"

namespace melorin::bmp {

// Each throws OutOfMemoryError() when width x height is past the budget or the memory is refused.

// Room for width x height pixels, empty, to be appended row by row.
std::vector<std::uint32_t> ReservePixels(std::int32_t width, std::int32_t height,
                                         const PixelBudget& budget);
// width x height pixels, all of one colour.
std::vector<std::uint32_t> FilledPixels(std::int32_t width, std::int32_t height,
                                        std::uint32_t colour, const PixelBudget& budget);

}  // namespace melorin::bmp
