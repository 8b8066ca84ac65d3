/*
 * Turns each drawing call into a line of text, kept in call order, so that tests can compare
 * painting as a list of strings.
 */
#include "recording_canvas.h"

#include <iomanip>
#include <sstream>

namespace melorin::testing {

std::string Text(const TRect& rect) {
  return std::to_string(rect.Left) + "," + std::to_string(rect.Top) + "-" +
         std::to_string(rect.Right) + "," + std::to_string(rect.Bottom);
}

void RecordingCanvas::FillBackground(const TRect& rect) { calls.push_back("fill " + Text(rect)); }

void RecordingCanvas::DrawImage(const bmp::Image& image, const TRect& source, std::int32_t x,
                                std::int32_t y) {
  // The top left pixel stands for the whole picture, as six hex digits: 0x0000CC gives 0000cc. Hex
  // stays set on the stream, so dec must come before the coordinates.
  std::ostringstream call;
  call << "draw " << std::hex << std::setw(6) << std::setfill('0') << (image.At(0, 0) & 0xFFFFFF)
       << std::dec << " " << Text(source) << " at " << x << "," << y;
  calls.push_back(call.str());
}

}  // namespace melorin::testing
