#include "storage/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/unique_fd.h"

namespace storage {
namespace {

// The size the file has now; a FIFO, device or folder is refused before any read.
Status checkRegular(int fd, std::size_t maxBytes, std::size_t& size) {
  struct stat info{};
  if (::fstat(fd, &info) != 0) return Status::fromErrno(errno);
  if (S_ISDIR(info.st_mode)) return Status::fromErrno(EISDIR);
  if (!S_ISREG(info.st_mode)) return Status::notRegularFile();
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return Status::fromErrno(EFBIG);
  size = static_cast<std::size_t>(info.st_size);
  return Status::success();
}

// Reads into a buffer of the size fstat gave and one byte more, so a file of
// that size takes one allocation and one pass. A file that grew since then
// gets one more allocation, to the limit and one byte past it, and is refused
// when it goes beyond.
Status readAll(int fd, std::size_t expected, std::size_t maxBytes, std::vector<uint8_t>& bytes) {
  std::size_t size = 0;
  bytes.resize(expected + 1);
  for (;;) {
    if (size == bytes.size()) {
      if (size > maxBytes) return Status::fromErrno(EFBIG);
      bytes.resize(maxBytes + 1);
    }
    const ssize_t got = ::read(fd, bytes.data() + size, bytes.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Status::fromErrno(errno);
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  if (size > maxBytes) return Status::fromErrno(EFBIG);
  bytes.resize(size);
  return Status::success();
}

}  // namespace

ReadResult readRegularFile(const std::string& path, std::size_t maxBytes) {
  ReadResult result;
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) {
    result.status = Status::fromErrno(errno);
    return result;
  }
  std::size_t size = 0;
  result.status = checkRegular(fd.get(), maxBytes, size);
  if (result.status.ok()) result.status = readAll(fd.get(), size, maxBytes, result.bytes);
  if (!result.status.ok()) result.bytes.clear();
  return result;
}

}  // namespace storage
