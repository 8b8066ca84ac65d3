#include "bmp_image.h"
#include "exception.h"
#include "file_reading.h"

namespace melorin::bmp {

Image DecodeFile(const std::string& path) {
  const system::FileRead read = system::ReadWholeFile(path);
  switch (read.outcome) {
    case system::FileRead::Outcome::kNotOpened:
      throw read.reason.empty() ? OpenError(path, read.code) : OpenError(path, read.reason);
    case system::FileRead::Outcome::kReadFailed:
      throw EReadError(kStreamReadError);
    case system::FileRead::Outcome::kNoMemory:
      throw OutOfMemoryError();
    case system::FileRead::Outcome::kRead:
      break;
  }
  return Decode(read.data.get(), read.size);
}

}  // namespace melorin::bmp
