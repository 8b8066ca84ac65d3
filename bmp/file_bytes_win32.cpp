#include <windows.h>

#include <algorithm>

#include "exception.h"
#include "file_bytes.h"
#include "wide_text.h"

namespace melorin::bmp {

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

// Reads up to size bytes; a file that shrank meanwhile yields what it still holds.
std::size_t ReadFully(HANDLE file, std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kChunk = std::size_t{1} << 30;  // ReadFile counts in 32 bits
  std::size_t done = 0;
  while (done < size) {
    const auto wanted = static_cast<DWORD>(std::min(size - done, kChunk));
    DWORD n = 0;
    if (!ReadFile(file, data + done, wanted, &n, nullptr)) throw EReadError(kStreamReadError);
    if (n == 0) break;
    done += n;
  }
  return done;
}

}  // namespace

FileBytes ReadWholeFile(const std::string& path) {
  // Sharing reads only: a file another process holds open for writing fails to open, and no
  // process can open it for writing while it is read. A folder fails as access denied.
  const HANDLE handle = CreateFileW(system::Utf8ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw OpenError(path, static_cast<int>(GetLastError()));
  const FileHandle file(handle);

  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handle, &size)) throw OpenError(path, static_cast<int>(GetLastError()));

  FileBytes bytes;
  bytes.data = FileBuffer(static_cast<std::uint64_t>(size.QuadPart));
  bytes.size = ReadFully(handle, bytes.data.get(), static_cast<std::size_t>(size.QuadPart));
  return bytes;
}

}  // namespace melorin::bmp
