#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "exception.h"
#include "file_bytes.h"

namespace melorin::bmp {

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

// Reads up to size bytes; a file that shrank meanwhile yields what it still holds.
std::size_t ReadFully(int fd, std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = read(fd, data + done, size - done);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw EReadError(kStreamReadError);
    }
    done += static_cast<std::size_t>(n);
  }
  return done;
}

}  // namespace

FileBytes ReadWholeFile(const std::string& path) {
  // Not blocking keeps a FIFO under a picture's name from hanging the open; it is then
  // refused as not a regular file.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw OpenError(path, errno);
  const FileDescriptor file(fd);

  struct stat status {};
  if (fstat(fd, &status) != 0) throw OpenError(path, errno);
  if (S_ISDIR(status.st_mode)) throw OpenError(path, EISDIR);
  if (!S_ISREG(status.st_mode)) throw OpenError(path, EINVAL);

  FileBytes bytes;
  const auto size = static_cast<std::uint64_t>(status.st_size);
  bytes.data = FileBuffer(size);
  bytes.size = ReadFully(file.Get(), bytes.data.get(), static_cast<std::size_t>(size));
  return bytes;
}

}  // namespace melorin::bmp
