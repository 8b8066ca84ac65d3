#include <new>

#include "file_reading.h"

namespace melorin::system {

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
