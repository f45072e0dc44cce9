#include "storage/durable_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "storage/unique_fd.h"

namespace storage {

Status writeAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Status::fromErrno(errno);
    if (written == 0) return Status::fromErrno(EIO);
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return Status::success();
}

void syncFolder(const std::string& folder) {
  const UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

}  // namespace storage
