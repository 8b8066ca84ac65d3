#include "bmp_image.h"
#include "file_bytes.h"

namespace melorin::bmp {

Image DecodeFile(const std::string& path) {
  const FileBytes bytes = ReadWholeFile(path);
  return Decode(bytes.data.get(), bytes.size);
}

}  // namespace melorin::bmp
