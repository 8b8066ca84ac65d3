#include "cell_capture.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>
#include <stdexcept>

namespace melorin::bench {

CellCapture::CellCapture(Display* display, Window window, int width, int height)
    : display_(display), window_(window) {
  if (!XShmQueryExtension(display_)) throw std::runtime_error("the X server has no MIT-SHM");
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window_, &attributes)) {
    throw std::runtime_error("the window is gone");
  }
  image_ = XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth),
                           ZPixmap, nullptr, &segment_, static_cast<unsigned>(width),
                           static_cast<unsigned>(height));
  if (image_ == nullptr) throw std::runtime_error("XShmCreateImage failed");
  segment_.shmid = shmget(IPC_PRIVATE, Bytes(), IPC_CREAT | 0600);
  if (segment_.shmid < 0) {
    XDestroyImage(image_);
    throw std::runtime_error("shmget failed");
  }
  segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
  segment_.readOnly = False;
  XShmAttach(display_, &segment_);
  XSync(display_, False);
  // Gone as soon as both sides let go of it, however the probe ends.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
}

CellCapture::~CellCapture() {
  XShmDetach(display_, &segment_);
  XSync(display_, False);
  shmdt(segment_.shmaddr);
  image_->data = nullptr;
  XDestroyImage(image_);
}

void CellCapture::Read(int x, int y) {
  if (!XShmGetImage(display_, window_, image_, x, y, AllPlanes)) {
    throw std::runtime_error("XShmGetImage failed");
  }
}

std::size_t CellCapture::Bytes() const {
  return static_cast<std::size_t>(image_->bytes_per_line) *
         static_cast<std::size_t>(image_->height);
}

bool CellCapture::Equals(const std::vector<std::uint8_t>& pixels) const {
  return pixels.size() == Bytes() && std::memcmp(pixels.data(), image_->data, Bytes()) == 0;
}

std::vector<std::uint8_t> CellCapture::Pixels() const {
  const auto* data = reinterpret_cast<const std::uint8_t*>(image_->data);
  return std::vector<std::uint8_t>(data, data + Bytes());
}

}  // namespace melorin::bench
