#include "file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace melorin::system {

namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { close(fd_); }
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Reads up to read.size bytes; a file that shrank meanwhile yields what it still holds.
void ReadFully(int fd, FileRead& read) {
  std::size_t done = 0;
  while (done < read.size) {
    const ssize_t n = ::read(fd, read.data.get() + done, read.size - done);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      read.outcome = FileRead::Outcome::kReadFailed;
      return;
    }
    done += static_cast<std::size_t>(n);
  }
  read.size = done;
}

}  // namespace

FileRead ReadWholeFile(const std::string& path) {
  // Not blocking keeps a FIFO under a picture's name from hanging the open; it is then
  // refused as not a regular file.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return NotOpened(errno);
  const FileDescriptor file(fd);

  struct stat status {};
  if (fstat(fd, &status) != 0) return NotOpened(errno);
  if (S_ISDIR(status.st_mode)) return NotOpened(EISDIR);
  if (!S_ISREG(status.st_mode)) return NotOpened(EINVAL);

  FileRead read;
  if (MakeRoom(read, static_cast<std::uint64_t>(status.st_size))) ReadFully(file.Get(), read);
  return read;
}

}  // namespace melorin::system
