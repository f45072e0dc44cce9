#include "storage/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "storage/unique_fd.h"

namespace storage {
namespace {

Status checkRegular(int fd, std::size_t maxBytes) {
  struct stat info{};
  if (::fstat(fd, &info) != 0) return Status::fromErrno(errno);
  if (S_ISDIR(info.st_mode)) return Status::fromErrno(EISDIR);
  if (!S_ISREG(info.st_mode)) return Status::notRegularFile();
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return Status::fromErrno(EFBIG);
  return Status::success();
}

// Reads to the end, one byte past the limit at most, so a file that grew
// after the check is still refused.
Status readAll(int fd, std::size_t maxBytes, std::vector<uint8_t>& bytes) {
  std::size_t size = 0;
  bytes.resize(maxBytes < 4096 ? maxBytes + 1 : 4096);
  for (;;) {
    if (size == bytes.size()) {
      if (size > maxBytes) return Status::fromErrno(EFBIG);
      bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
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
  result.status = checkRegular(fd.get(), maxBytes);
  if (result.status.ok()) result.status = readAll(fd.get(), maxBytes, result.bytes);
  if (!result.status.ok()) result.bytes.clear();
  return result;
}

}  // namespace storage
