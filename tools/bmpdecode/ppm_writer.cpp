#include "ppm_writer.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "exception.h"

namespace melorin::bmpdecode {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

Exception CreateError(const std::string& path, int errorNumber) {
  return Exception("Cannot create file \"" + FullPath(path) + "\". " +
                   SystemErrorText(errorNumber));
}

}  // namespace

void WritePpm(const bmp::Image& image, const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw CreateError(path, errno);
  std::fprintf(file.get(), "P6\n%d %d\n255\n", image.width, image.height);
  std::vector<unsigned char> rgb;
  rgb.reserve(image.pixels.size() * 3);
  for (std::uint32_t p : image.pixels) {
    rgb.push_back(static_cast<unsigned char>(p >> 16));
    rgb.push_back(static_cast<unsigned char>(p >> 8));
    rgb.push_back(static_cast<unsigned char>(p));
  }
  const bool written = std::fwrite(rgb.data(), 1, rgb.size(), file.get()) == rgb.size();
  const int writeErrno = errno;
  if (!written || std::fclose(file.release()) != 0)
    throw CreateError(path, written ? errno : writeErrno);
}

}  // namespace melorin::bmpdecode
