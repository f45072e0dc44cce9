#include "storage/set_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace storage {
namespace {

constexpr int mostDamagedCopies = 1000;

// The rename fails when `to` exists, instead of replacing it.
int renameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: nothing else of the game moves these
  // files while the caller holds the file's lock, so a look first is enough.
  struct stat info{};
  if (::lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from.c_str(), to.c_str());
}

}  // namespace

Status setAside(const std::string& path, std::string& aside) {
  for (int copy = 1; copy <= mostDamagedCopies; ++copy) {
    aside = path + ".damaged." + std::to_string(copy);
    if (renameWithoutReplacing(path, aside) == 0) return Status::success();
    if (errno != EEXIST) return Status::fromErrno(errno);
  }
  aside.clear();
  return Status::tooManyDamagedCopies(mostDamagedCopies);
}

}  // namespace storage
