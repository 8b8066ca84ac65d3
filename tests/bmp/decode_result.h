#pragma once

// What decoding a buffer gave, in a form a table row can state: the pixels, or the error's
// class name and message.

#include <cstdint>
#include <string>
#include <vector>

#include "bmp_reader.h"
#include "bmp_writer.h"

namespace melorin::bmptest {

struct DecodeResult {
  bmp::Image image;
  std::string errorClass;  // empty when decoding succeeded
  std::string message;
};

DecodeResult DecodeBytes(const bmpwriter::Bytes& bytes);
DecodeResult DecodePath(const std::string& path);

inline std::uint32_t Opaque(std::uint32_t rgb) { return 0xFF000000u | rgb; }

// The first mismatching pixel as "(x, y) 0x... instead of 0x...", or empty when all agree.
std::string FirstMismatch(const bmp::Image& image, const std::vector<std::uint32_t>& expected);

}  // namespace melorin::bmptest
