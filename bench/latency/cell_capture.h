#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <vector>

namespace melorin::bench {

// Reads one rectangle of a window's pixels from the server through shared memory, as fast
// as the server answers.
class CellCapture {
 public:
  CellCapture(Display* display, Window window, int width, int height);
  ~CellCapture();
  CellCapture(const CellCapture&) = delete;
  CellCapture& operator=(const CellCapture&) = delete;

  // The pixels of the rectangle at (x, y) of the window, as the screen shows them now.
  void Read(int x, int y);
  bool Equals(const std::vector<std::uint8_t>& pixels) const;
  std::vector<std::uint8_t> Pixels() const;

 private:
  std::size_t Bytes() const;

  Display* display_;
  Window window_;
  XImage* image_ = nullptr;
  XShmSegmentInfo segment_{};
};

}  // namespace melorin::bench
