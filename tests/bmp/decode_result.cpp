/*
 * Runs the decoder on a buffer or a file and turns a thrown Exception into a class name and
 * message, leaving the image as constructed. Other exceptions pass through to the test. The pixel
 * comparison reports a difference in count first, so its loop stays within both arrays.
 */
#include "decode_result.h"

#include <cstdio>

#include "exception.h"

namespace melorin::bmptest {

namespace {

template <typename Decoder>
DecodeResult Capture(Decoder decode) {
  DecodeResult result;
  try {
    result.image = decode();
  } catch (const Exception& e) {
    result.errorClass = e.ClassName();
    result.message = e.Message();
  }
  return result;
}

}  // namespace

DecodeResult DecodeBytes(const bmpwriter::Bytes& bytes) {
  return Capture([&] { return bmp::Decode(bytes.data(), bytes.size()); });
}

DecodeResult DecodePath(const std::string& path) {
  return Capture([&] { return bmp::DecodeFile(path); });
}

std::string FirstMismatch(const bmp::Image& image, const std::vector<std::uint32_t>& expected) {
  if (image.pixels.size() != expected.size()) {
    return "holds " + std::to_string(image.pixels.size()) + " pixels instead of " +
           std::to_string(expected.size());
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (image.pixels[i] == expected[i]) continue;
    // Two 20-digit coordinates and two 8-digit colours need 78 bytes with the terminator.
    char text[80];
    std::snprintf(text, sizeof text, "(%zu, %zu) 0x%08X instead of 0x%08X",
                  i % static_cast<std::size_t>(image.width),
                  i / static_cast<std::size_t>(image.width), image.pixels[i], expected[i]);
    return text;
  }
  return "";
}

}  // namespace melorin::bmptest
