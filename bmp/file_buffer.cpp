#include <new>

#include "exception.h"
#include "file_bytes.h"

namespace melorin::bmp {

std::unique_ptr<std::uint8_t[]> FileBuffer(std::uint64_t size) {
  if (size > kMaxFileBytes) throw OutOfMemoryError();
  std::unique_ptr<std::uint8_t[]> data(new (std::nothrow) std::uint8_t[size]);
  if (!data) throw OutOfMemoryError();
  return data;
}

}  // namespace melorin::bmp
