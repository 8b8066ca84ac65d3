// bmpdecode FILE [OUT.ppm]: decodes FILE with the game's own reader and prints one line,
// "ok W H" or "error ClassName: message" (a line break in the message shown as \n).
#include <cstdio>
#include <string>

#include "bmp_image.h"
#include "exception.h"
#include "ppm_writer.h"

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
    if (argc == 3) melorin::bmpdecode::WritePpm(image, argv[2]);
    std::printf("ok %d %d\n", image.width, image.height);
    return 0;
  } catch (const melorin::Exception& e) {
    std::printf("error %s: %s\n", e.ClassName(), OneLine(e.Message()).c_str());
    return 1;
  }
}
