#pragma once

#include <cstdint>
#include <vector>

namespace melorin::bmp {

// The largest picture the reader makes: 2^28 pixels (1 GiB of output) and 65535 pixels on a
// side. That admits 16384 x 16384; past it the reader fails as the system would when it refuses
// the memory, with EOSError code 12 (ENOMEM).
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 28;
constexpr std::int32_t kMaxSide = 65535;

// Throws EOSError (ENOMEM) when width x height is past the bound.
void RequireWithinBudget(std::int32_t width, std::int32_t height);

// Room for width x height pixels, empty, to be appended row by row.
std::vector<std::uint32_t> ReservePixels(std::int32_t width, std::int32_t height);
// width x height pixels, all of one colour.
std::vector<std::uint32_t> FilledPixels(std::int32_t width, std::int32_t height,
                                        std::uint32_t colour);

}  // namespace melorin::bmp
