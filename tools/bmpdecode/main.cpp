// bmpdecode FILE [OUT.ppm]: decodes FILE with the game's own reader and prints one line,
// "ok W H" or "error ClassName: message" (a line break in the message shown as \n).
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bmp_reader.h"
#include "exception.h"

namespace melorin {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

Exception CreateError(const std::string& path, int errorNumber) {
  return Exception("Cannot create file \"" + FullPath(path) + "\". " +
                   SystemErrorText(errorNumber));
}

// Writes the picture as a binary PPM (P6, maxval 255), top row first. Throws Exception with
// "Cannot create file ..." when the file cannot be written.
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

}  // namespace
}  // namespace melorin

namespace {

std::string OneLine(const std::string& message) {
  std::string line;
  for (char c : message) {
    if (c == '\n') {
      line += "\\n";
    } else {
      line += c;
    }
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: bmpdecode FILE [OUT.ppm]\n");
    return 2;
  }
  try {
    const melorin::bmp::Image image = melorin::bmp::DecodeFile(argv[1]);
    if (argc == 3) melorin::WritePpm(image, argv[2]);
    std::printf("ok %d %d\n", image.width, image.height);
    return 0;
  } catch (const melorin::Exception& e) {
    std::printf("error %s: %s\n", e.ClassName(), OneLine(e.Message()).c_str());
    return 1;
  }
}
