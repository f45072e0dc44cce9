#include "storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>

#include <cerrno>

namespace storage {
namespace {

// Holders keep the lock for one read and one write of a small file.
constexpr long longestWaitMilliseconds = 10000;
constexpr long pauseMilliseconds = 2;

void pause() {
  const timespec time{0, pauseMilliseconds * 1000000};
  ::nanosleep(&time, nullptr);
}

Status lockWithin(int fd, long milliseconds) {
  for (long waited = 0;; waited += pauseMilliseconds) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Status::success();
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return Status::fromErrno(errno);
    if (waited >= milliseconds) return Status::lockHeld();
    pause();
  }
}

}  // namespace

FileLock::FileLock(const std::string& lockPath)
    : fd_(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666)) {
  if (!fd_.valid()) {
    status_ = Status::fromErrno(errno);
    return;
  }
  struct stat info{};
  if (::fstat(fd_.get(), &info) != 0) {
    status_ = Status::fromErrno(errno);
  } else if (!S_ISREG(info.st_mode)) {
    status_ = Status::notRegularFile();
  } else {
    status_ = lockWithin(fd_.get(), longestWaitMilliseconds);
  }
}

}  // namespace storage
