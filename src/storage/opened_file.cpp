#include "storage/opened_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace storage {

std::unique_ptr<OpenedFile> OpenedFile::open(const std::string& path, std::size_t maxBytes, Status& status) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    status = Status::fromErrno(errno);
    return nullptr;
  }
  std::unique_ptr<OpenedFile> file(new OpenedFile(fd, 0));
  struct stat info{};
  if (::fstat(fd, &info) != 0) {
    status = Status::fromErrno(errno);
  } else if (S_ISDIR(info.st_mode)) {
    status = Status::fromErrno(EISDIR);
  } else if (!S_ISREG(info.st_mode)) {
    status = Status::notRegularFile();
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    status = Status::fromErrno(EFBIG);
  } else {
    status = Status::success();
    file->size_ = static_cast<uint64_t>(info.st_size);
    return file;
  }
  return nullptr;
}

bool OpenedFile::read(uint64_t offset, std::span<uint8_t> into) const {
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t got = ::pread(fd_.get(), into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

uint64_t OpenedFile::dataFrom(uint64_t offset) const {
  if (offset >= size_) return offset;
  const off_t data = ::lseek(fd_.get(), static_cast<off_t>(offset), SEEK_DATA);
  if (data >= 0) return static_cast<uint64_t>(data);
  return errno == ENXIO ? size_ : offset;
}

}  // namespace storage
