#include "storage/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace storage {
namespace {

Status makeOne(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) == 0) return Status::success();
  const int error = errno;
  struct stat info{};
  if (error == EEXIST && ::stat(path.c_str(), &info) == 0) {
    return S_ISDIR(info.st_mode) ? Status::success() : Status::fromErrno(ENOTDIR);
  }
  return Status::fromErrno(error);
}

}  // namespace

Status makeDirectories(const std::string& path) {
  if (path.empty()) return Status::fromErrno(ENOENT);
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    if (Status made = makeOne(path.substr(0, slash)); !made.ok()) return made;
  }
  return path.back() == '/' ? Status::success() : makeOne(path);
}

bool isWritableFolder(const std::string& path) {
  struct stat info{};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

}  // namespace storage
