/*
 * Makes test fixtures of every FileKind at a given path and runs checks as a non-root user.
 * allFileKinds gives a fixed table pairing each kind with a printable name. makeFileKind builds
 * one kind at a path and uses writeBytes for any content. asUnprivilegedPlayer runs a check where
 * permission bits apply, which root bypasses.
 */
#include "support/file_kinds.h"

#include <sys/stat.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

namespace fs = std::filesystem;

const std::vector<FileKindCase>& allFileKinds() {
  static const std::vector<FileKindCase> kinds = {
      {FileKind::Regular, "regular"},
      {FileKind::Empty, "empty"},
      {FileKind::Fifo, "FIFO"},
      {FileKind::Folder, "folder"},
      {FileKind::SymlinkToFile, "symlink"},
      {FileKind::DanglingSymlink, "dangling symlink"},
      {FileKind::Unreadable, "unreadable"},
      {FileKind::Device, "device"},
  };
  return kinds;
}

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream state covers both a failed open and a failed write.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<unsigned char> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unopenable file also gives an empty vector, the same result as an empty file.
  return {std::istreambuf_iterator<char>(in), {}};
}

void makeFileKind(FileKind kind, const std::string& path, const std::vector<unsigned char>& bytes) {
  // The target is a sibling named "target-of-" plus the file name, so "/s/a.bin" gives
  // "/s/target-of-a.bin". The links below store only that file name, so they resolve inside the
  // link's own folder.
  const fs::path linked = fs::path(path).parent_path() / ("target-of-" + fs::path(path).filename().string());
  switch (kind) {
    case FileKind::Regular: writeBytes(path, bytes); break;
    case FileKind::Empty: writeBytes(path, {}); break;
    case FileKind::Fifo:
      if (::mkfifo(path.c_str(), 0666) != 0) throw std::runtime_error("mkfifo " + path);
      break;
    case FileKind::Folder: fs::create_directory(path); break;
    case FileKind::SymlinkToFile:
      writeBytes(linked.string(), bytes);
      fs::create_symlink(linked.filename(), path);
      break;
    // This points at the same sibling name as above but never creates it.
    case FileKind::DanglingSymlink: fs::create_symlink(linked.filename(), path); break;
    case FileKind::Unreadable:
      writeBytes(path, bytes);
      // Removing every permission bit only blocks non-root readers.
      fs::permissions(path, fs::perms::none);
      break;
    // Reading through this link yields zero bytes without end.
    case FileKind::Device: fs::create_symlink("/dev/zero", path); break;
  }
}

bool asUnprivilegedPlayer(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    constexpr uid_t nobody = 65534;
    // Groups and gid are dropped before uid, because once the uid is dropped they can no longer be
    // changed. Exit code 2 marks a failed drop, which the parent reads as false.
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(2);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  // Only a normal exit with code 0 counts as true. Exit 1 (check false), exit 2 (drop failed) and
  // death by a signal all give false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testsupport
