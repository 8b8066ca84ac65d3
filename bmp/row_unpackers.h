#pragma once

#include <cstdint>

#include "pixel_format.h"

namespace melorin::bmp {

// Turns one stored row into width pixels. The caller has checked that the row's bytes are in
// the file, so these loops check nothing and never throw.
using RowUnpacker = void (*)(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                             const PixelFormat& format) noexcept;

void UnpackRow1(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                const PixelFormat& format) noexcept;
void UnpackRow4(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                const PixelFormat& format) noexcept;
void UnpackRow8(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                const PixelFormat& format) noexcept;
void UnpackRow16(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                 const PixelFormat& format) noexcept;
void UnpackRow24(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                 const PixelFormat& format) noexcept;
// UnpackRow24, or a version as fast as this processor allows.
RowUnpacker FastestRow24();
void UnpackRow32(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                 const PixelFormat& format) noexcept;
void UnpackRow32Masked(const std::uint8_t* row, std::uint32_t* out, std::int32_t width,
                       const PixelFormat& format) noexcept;

}  // namespace melorin::bmp
