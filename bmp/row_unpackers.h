#pragma once

#include <cstdint>

#include "pixel_format.h"

namespace melorin::bmp {

// Turns one stored row into width pixels. The caller has checked that the row's bytes are in
// the file, so these loops check nothing.
using RowUnpacker = void (*)(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                             const PixelFormat& format);

void UnpackRow1(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                const PixelFormat& format);
void UnpackRow4(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                const PixelFormat& format);
void UnpackRow8(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                const PixelFormat& format);
void UnpackRow16(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                 const PixelFormat& format);
void UnpackRow24(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                 const PixelFormat& format);
// UnpackRow24, or a version as fast as this processor allows.
RowUnpacker FastestRow24();
void UnpackRow32(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                 const PixelFormat& format);
void UnpackRow32Masked(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                       const PixelFormat& format);

}  // namespace melorin::bmp
