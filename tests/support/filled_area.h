#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "client_pixels.h"
#include "geometry.h"

namespace melorin::testing {

// Fails unless every pixel of the area has the colour (0xRRGGBB), or the area reaches past
// what was grabbed.
::testing::AssertionResult Filled(const ClientPixels& pixels, const TRect& area,
                                  std::uint32_t colour);

}  // namespace melorin::testing
