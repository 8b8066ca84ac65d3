#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "exception.h"

namespace melorin::bmp {

// A whole file read into memory.
struct FileBytes {
  std::unique_ptr<std::uint8_t[]> data;
  std::size_t size = 0;
};

// Files past this size are refused as the system refuses memory it cannot give (OutOfMemoryError):
// the largest picture the reader makes needs 256 MiB of pixels, this leaves room for
// generous headers and gaps.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{1} << 31;

// Room for a file of size bytes. Throws OutOfMemoryError past kMaxFileBytes or when refused.
inline std::unique_ptr<std::uint8_t[]> FileBuffer(std::uint64_t size) {
  if (size > kMaxFileBytes) throw OutOfMemoryError();
  std::unique_ptr<std::uint8_t[]> data(new (std::nothrow) std::uint8_t[size]);
  if (!data) throw OutOfMemoryError();
  return data;
}

// Opens path read-only (relative paths against the working directory as it is now), reads all
// of it and closes it in every case. Throws EFOpenError with the system's reason when the file
// cannot be opened or is not a regular file, EReadError when reading fails. Where the system
// has sharing modes, other processes may read the file meanwhile but not write it, and a file
// another process is writing cannot be opened. One source file per system: file_bytes_posix.cpp,
// file_bytes_win32.cpp.
FileBytes ReadWholeFile(const std::string& path);

}  // namespace melorin::bmp
