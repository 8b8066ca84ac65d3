#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace melorin::testing {

// Fails unless every pixel of [left, right) x [top, bottom) has the colour; pixel(x, y) reads
// one as 0xRRGGBB from whatever the front end grabbed.
::testing::AssertionResult FilledWith(const std::function<std::uint32_t(int x, int y)>& pixel,
                                      int left, int top, int right, int bottom,
                                      std::uint32_t colour);

}  // namespace melorin::testing
