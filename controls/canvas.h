#pragma once

#include <cstdint>

#include "bmp_reader.h"
#include "geometry.h"

namespace melorin {

// What the window draws its controls with: each front end implements it over
// its own painting API (with the rest of what a front end implements: shell/form_base.h).
// Every call is already clipped to what must change.
class Canvas {
 public:
  virtual ~Canvas() = default;
  // Fills rect with the window's background colour.
  virtual void FillBackground(const TRect& rect) = 0;
  // Draws the part source of image, one pixel to one pixel and fully opaque,
  // with its top-left corner at (x, y). source always lies inside the image.
  virtual void DrawImage(const bmp::Image& image, const TRect& source, std::int32_t x,
                         std::int32_t y) = 0;
};

// The window the controls lie on, as they see it.
class WindowSurface {
 public:
  virtual ~WindowSurface() = default;
  // Asks for rect to be painted again soon; requests may be merged.
  virtual void Invalidate(const TRect& rect) = 0;
};

}  // namespace melorin
