#pragma once

#include <string>

#include "bmp_image.h"

namespace melorin::bmpdecode {

// Writes the picture as a binary PPM (P6, maxval 255), top row first. Throws Exception with
// "Cannot create file ..." when the file cannot be written.
void WritePpm(const bmp::Image& image, const std::string& path);

}  // namespace melorin::bmpdecode
