#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The BMP reader's entry points, Decode from memory and DecodeFile from a file, and what they
// make.

namespace melorin::bmp {

// A decoded picture: rows top first, each pixel 0xFFRRGGBB (always opaque), the
// layout of QImage::Format_RGB32 so the window can wrap it without converting.
struct Image {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint32_t> pixels;  // width * height entries

  bool Empty() const { return width == 0 || height == 0; }
  // Row y's first pixel.
  const std::uint32_t* Row(std::int32_t y) const {
    return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
  }
  std::uint32_t At(std::int32_t x, std::int32_t y) const { return Row(y)[x]; }
};

// The largest picture Decode makes. Past it, decoding fails as it would when the system refuses
// the memory: OutOfMemoryError(), an EOSError with the system's code (12 on Linux, 8 on Windows).
// The default admits kLargestSquare x kLargestSquare, 256 MiB of pixels: far past any card, and a
// bound on what a few bytes of RLE can make the reader allocate.
struct PixelBudget {
  static constexpr std::int32_t kLargestSquare = 8192;
  std::uint64_t maxPixels = std::uint64_t{kLargestSquare} * kLargestSquare;
  std::int32_t maxSide = 65535;
};

// Decodes a whole BMP file held in memory. Zero bytes decode to an empty picture.
// Throws EReadError, EInvalidGraphic or EOSError (see exception.h).
Image Decode(const std::uint8_t* data, std::size_t size);
Image Decode(const std::uint8_t* data, std::size_t size, const PixelBudget& budget);

// Reads the file at path (relative paths against the working directory) and decodes it.
// Throws EFOpenError with the system's reason when the file cannot be opened or is not a regular
// file, EReadError when reading it fails, OutOfMemoryError() when it is past the system layer's
// kMaxFileBytes or its memory is refused, then as Decode.
Image DecodeFile(const std::string& path);

}  // namespace melorin::bmp
