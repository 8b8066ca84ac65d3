#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace melorin::bmp {

// A whole file read into memory.
struct FileBytes {
  std::unique_ptr<std::uint8_t[]> data;
  std::size_t size = 0;
};

// Files past this size are refused as the system refuses memory it cannot give (EOSError 12):
// the largest picture the reader makes needs 256 MiB of pixels, this leaves room for
// generous headers and gaps.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{1} << 31;

// Opens path read-only (relative paths against the working directory as it is now), reads all
// of it and closes it in every case. Throws EFOpenError when the file cannot be opened or is not
// a regular file (a folder fails with "Is a directory"), EReadError when reading fails.
FileBytes ReadWholeFile(const std::string& path);

}  // namespace melorin::bmp
