#pragma once

// Reading a whole file, as each system does it (system/<system>/file_reading.cpp). What happened
// comes back as it is; the picture reader turns a failure into the error it reports.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace melorin::system {

struct FileRead {
  enum class Outcome {
    kRead,        // data and size hold the file
    kNotOpened,   // the file cannot be opened or is no regular file: code or reason says why
    kReadFailed,  // it opened, and reading it failed
    kNoMemory,    // it is larger than kMaxFileBytes, or the memory for it was refused
  };
  Outcome outcome = Outcome::kRead;
  // Why the file could not be opened: the system's error code, or, on a system whose reasons are
  // no codes (the web's HTTP statuses), its text; code is then 0.
  int code = 0;
  std::string reason;
  std::unique_ptr<std::uint8_t[]> data;
  std::size_t size = 0;
};

// Files past this size are refused as memory the system cannot give: the largest picture the
// reader makes needs 256 MiB of pixels, this leaves room for generous headers and gaps.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{1} << 31;

// Opens path read-only (relative paths against the working directory as it is now, on the web
// against the page's address), reads all of it and closes it in every case. Where the system has
// sharing modes, other processes may read the file meanwhile but not write it, and a file another
// process is writing cannot be opened.
FileRead ReadWholeFile(const std::string& path);

// What every system's reading shares (file_read.cpp).
// The file could not be opened, for the system's error code, or for reason where the system's
// reasons are no codes.
FileRead NotOpened(int code);
FileRead NotOpened(const std::string& reason);
// Room for a file of size bytes in read, or kNoMemory there when size is past kMaxFileBytes or
// the memory is refused. Returns whether there is room.
bool MakeRoom(FileRead& read, std::uint64_t size);

}  // namespace melorin::system
