#include <new>

#include "file_reading.h"

namespace melorin::system {

FileRead NotOpened(int code) {
  FileRead read;
  read.outcome = FileRead::Outcome::kNotOpened;
  read.code = code;
  return read;
}

FileRead NotOpened(const std::string& reason) {
  FileRead read;
  read.outcome = FileRead::Outcome::kNotOpened;
  read.reason = reason;
  return read;
}

bool MakeRoom(FileRead& read, std::uint64_t size) {
  if (size <= kMaxFileBytes) read.data.reset(new (std::nothrow) std::uint8_t[size]);
  if (!read.data) {
    read.outcome = FileRead::Outcome::kNoMemory;
    return false;
  }
  read.size = static_cast<std::size_t>(size);
  return true;
}

}  // namespace melorin::system
