#include "storage/atomic_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "storage/unique_fd.h"
#include "storage/durable_write.h"

namespace storage {
namespace {

constexpr std::string_view temporaryMark = ".tmp";
constexpr std::size_t temporaryLetters = 6;
constexpr int maxLinkHops = 40;

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links to the file that is really written; a link to a
// file that does not exist yet names the file to create.
Status resolveTarget(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop < maxLinkHops; ++hop) {
    struct stat info{};
    if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT ? Status::success() : Status::fromErrno(errno);
    if (!S_ISLNK(info.st_mode)) return Status::success();
    std::string link(4096, '\0');
    const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
    if (length < 0) return Status::fromErrno(errno);
    if (static_cast<std::size_t>(length) == link.size()) return Status::fromErrno(ENAMETOOLONG);
    link.resize(static_cast<std::size_t>(length));
    target = (link.front() == '/') ? link : folderOf(target) + "/" + link;
  }
  return Status::fromErrno(ELOOP);
}

// An existing target must be a regular file the player may write; its mode is kept.
Status checkReplaceable(const std::string& target, mode_t& mode, bool& exists) {
  struct stat info{};
  exists = ::stat(target.c_str(), &info) == 0;
  if (!exists) return errno == ENOENT ? Status::success() : Status::fromErrno(errno);
  if (S_ISDIR(info.st_mode)) return Status::fromErrno(EISDIR);
  if (!S_ISREG(info.st_mode)) return Status::notRegularFile();
  // The permission bits are asked too: root passes access() on any file, but
  // a file nobody may write was made read-only on purpose.
  if (::access(target.c_str(), W_OK) != 0) return Status::fromErrno(errno);
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Status::fromErrno(EACCES);
  mode = info.st_mode & 07777;
  return Status::success();
}

// A save in progress finishes in seconds; a temporary file this old was left
// by a write that was interrupted.
constexpr time_t abandonedAfterSeconds = 3600;

bool isLeftover(const struct stat& info, Leftovers which) {
  if (!S_ISREG(info.st_mode)) return false;
  return which == Leftovers::All || info.st_mtime < ::time(nullptr) - abandonedAfterSeconds;
}

std::string randomLetters() {
  static constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char noise[temporaryLetters]{};
  if (::getrandom(noise, sizeof noise, 0) != static_cast<ssize_t>(sizeof noise)) {
    // Unpredictability is not needed here, only names that differ between tries.
    static unsigned counter = static_cast<unsigned>(::getpid());
    for (auto& byte : noise) byte = static_cast<unsigned char>(counter++ * 2654435761u >> 24);
  }
  std::string letters;
  for (unsigned char byte : noise) letters += alphabet[byte % alphabet.size()];
  return letters;
}

// Created with O_EXCL so no other file is ever taken over; 0666 lets the umask decide.
UniqueFd createTemporary(const std::string& target, std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + std::string(temporaryMark) + randomLetters();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return UniqueFd(fd);
  }
  errno = EEXIST;
  return UniqueFd();
}

Status fillTemporary(UniqueFd& fd, std::span<const uint8_t> bytes, bool keepMode, mode_t mode) {
  if (keepMode && ::fchmod(fd.get(), mode) != 0) return Status::fromErrno(errno);
  if (Status written = writeAll(fd.get(), bytes); !written.ok()) return written;
  if (::fsync(fd.get()) != 0) return Status::fromErrno(errno);
  if (!fd.close()) return Status::fromErrno(errno);
  return Status::success();
}

}  // namespace

bool isTemporaryNameOf(const std::string& fileName, const std::string& targetName) {
  const std::string prefix = targetName + std::string(temporaryMark);
  if (fileName.size() != prefix.size() + temporaryLetters || fileName.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  for (std::size_t i = prefix.size(); i < fileName.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(fileName[i]))) return false;
  }
  return true;
}

std::size_t removeLeftovers(const std::string& folder, const std::string& targetName, Leftovers which) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  std::size_t removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryNameOf(entry->d_name, targetName)) continue;
    const std::string stale = folder + "/" + entry->d_name;
    struct stat info{};
    if (::lstat(stale.c_str(), &info) == 0 && isLeftover(info, which) && ::unlink(stale.c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

Status writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes, Leftovers leftovers) {
  std::string target;
  if (Status resolved = resolveTarget(path, target); !resolved.ok()) return resolved;
  mode_t mode = 0;
  bool exists = false;
  if (Status replaceable = checkReplaceable(target, mode, exists); !replaceable.ok()) return replaceable;

  const std::string folder = folderOf(target);
  removeLeftovers(folder, nameOf(target), leftovers);
  std::string temporary;
  UniqueFd fd = createTemporary(target, temporary);
  if (!fd.valid()) return Status::fromErrno(errno);
  Status status = fillTemporary(fd, bytes, exists, mode);
  if (status.ok() && ::rename(temporary.c_str(), target.c_str()) != 0) status = Status::fromErrno(errno);
  if (!status.ok()) {
    ::unlink(temporary.c_str());
    return status;
  }
  syncFolder(folder);
  return status;
}

}  // namespace storage
