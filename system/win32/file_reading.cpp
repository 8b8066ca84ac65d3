#include "file_reading.h"

#include <windows.h>

#include <algorithm>

#include "wide_text.h"

namespace melorin::system {

namespace {

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() { CloseHandle(handle_); }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

// Reads up to read.size bytes; a file that shrank meanwhile yields what it still holds.
void ReadFully(HANDLE file, FileRead& read) {
  constexpr std::size_t kChunk = std::size_t{1} << 30;  // ReadFile counts in 32 bits
  std::size_t done = 0;
  while (done < read.size) {
    const auto wanted = static_cast<DWORD>(std::min(read.size - done, kChunk));
    DWORD n = 0;
    if (!ReadFile(file, read.data.get() + done, wanted, &n, nullptr)) {
      read.outcome = FileRead::Outcome::kReadFailed;
      return;
    }
    if (n == 0) break;
    done += n;
  }
  read.size = done;
}

}  // namespace

FileRead ReadWholeFile(const std::string& path) {
  // Sharing reads only: a file another process holds open for writing fails to open, and no
  // process can open it for writing while it is read. A folder fails as access denied.
  const HANDLE handle = CreateFileW(Utf8ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return NotOpened(static_cast<int>(GetLastError()));
  const FileHandle file(handle);

  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handle, &size)) return NotOpened(static_cast<int>(GetLastError()));

  FileRead read;
  if (MakeRoom(read, static_cast<std::uint64_t>(size.QuadPart))) ReadFully(file.Get(), read);
  return read;
}

}  // namespace melorin::system
