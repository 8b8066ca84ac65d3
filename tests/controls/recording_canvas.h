#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "geometry.h"

namespace melorin::testing {

// Every call a paint makes, in order, as text: "fill L,T-R,B" and
// "draw <tag> L,T-R,B at X,Y", where the tag is the image's top-left pixel.
class RecordingCanvas final : public Canvas {
 public:
  void FillBackground(const TRect& rect) override;
  void DrawImage(const bmp::Image& image, const TRect& source, std::int32_t x,
                 std::int32_t y) override;

  std::vector<std::string> calls;
};

// The rectangles a window was asked to paint again, in order.
class RecordingSurface final : public WindowSurface {
 public:
  void Invalidate(const TRect& rect) override { invalidated.push_back(rect); }

  std::vector<TRect> invalidated;
};

std::string Text(const TRect& rect);

}  // namespace melorin::testing
