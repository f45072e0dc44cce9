#include "storage/kept_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/atomic_write.h"
#include "storage/durable_write.h"
#include "storage/file_lock.h"
#include "storage/folder_check.h"
#include "storage/folders.h"
#include "storage/read_file.h"
#include "storage/set_aside.h"
#include "storage/unique_fd.h"

namespace storage {
namespace {

// Where the lock cannot be had, nothing can be written either (a read-only
// folder) or locks do not exist (some network file systems): reading goes
// on without it, and a write meets its own error.
bool canGoOnUnlocked(const Status& lock) {
  return lock.error == EACCES || lock.error == EPERM || lock.error == EROFS || lock.error == ENOLCK ||
         lock.error == EOPNOTSUPP;
}

Outcome failed(Status status) {
  Outcome outcome;
  outcome.status = std::move(status);
  return outcome;
}

Status removeFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return Status::success();
  return Status::fromErrno(errno);
}

// An empty file gets `firstBytes` before `bytes`, in the same write, so a
// file never holds an entry without the header that says what it is.
Status appendTo(const std::string& path, std::span<const uint8_t> bytes, std::span<const uint8_t> firstBytes,
                std::size_t largest) {
  const UniqueFd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
  if (!fd.valid()) return Status::fromErrno(errno);
  struct stat info{};
  if (::fstat(fd.get(), &info) != 0) return Status::fromErrno(errno);
  if (!S_ISREG(info.st_mode)) return Status::notRegularFile();
  std::vector<uint8_t> whole;
  if (info.st_size == 0 && !firstBytes.empty()) {
    whole.assign(firstBytes.begin(), firstBytes.end());
    whole.insert(whole.end(), bytes.begin(), bytes.end());
    bytes = whole;
  }
  if (static_cast<std::uintmax_t>(info.st_size) + bytes.size() > largest) return Status::largerThanAllowed(largest);
  if (Status written = writeAll(fd.get(), bytes); !written.ok()) return written;
  if (::fsync(fd.get()) != 0) return Status::fromErrno(errno);
  return Status::success();
}

}  // namespace

KeptFile::KeptFile(std::string folder, std::string name, std::size_t largest)
    : folder_(std::move(folder)), path_(folder_ + "/" + name), largest_(largest) {}

bool KeptFile::exists() const {
  struct stat info{};
  return ::lstat(path_.c_str(), &info) == 0;
}

// The folders above the file: a wrong one is told by name; a missing one is
// made when asked, else reported through `folderMissing`.
Outcome KeptFile::prepare(bool makeFolder, bool& folderMissing) const {
  folderMissing = false;
  FolderCheck check = checkFolder(folder_);
  Outcome outcome;
  if (check.state == FolderCheck::State::Wrong) {
    outcome.folderWrong = true;
    outcome.culprit = std::move(check.culprit);
    outcome.status = std::move(check.status);
  } else if (check.state == FolderCheck::State::Missing) {
    folderMissing = !makeFolder;
    if (makeFolder) outcome.status = makeDirectories(folder_);
    outcome.folderWrong = !outcome.status.ok();
    if (outcome.folderWrong) outcome.culprit = folder_;
  }
  return outcome;
}

Outcome KeptFile::update(const std::function<Change(const Contents&)>& change, bool makeFolder) {
  bool folderMissing = false;
  Outcome outcome = prepare(makeFolder, folderMissing);
  if (!outcome.status.ok()) return outcome;
  if (folderMissing) {
    // Nothing can be there; nothing is made either.
    if (change(Contents{}).then == Change::Then::Replace) outcome.status = Status::fromErrno(ENOENT);
    return outcome;
  }
  const FileLock lock(path_ + ".lock");
  if (!lock.held() && !canGoOnUnlocked(lock.status())) return failed(lock.status());
  Contents found;
  ReadResult read = readRegularFile(path_, largest_);
  if (read.status.ok()) {
    found = {true, std::move(read.bytes)};
  } else if (read.status.error != ENOENT) {
    outcome.unreadable = std::move(read.status);
    setAsideInto(outcome);
    if (!outcome.asideStatus.ok()) return outcome;
  }
  Change decided = change(found);
  if (decided.setAside && found.present) {
    outcome.refused = true;
    setAsideInto(outcome);
    if (!outcome.asideStatus.ok()) return outcome;
  }
  outcome.status = carryOut(decided, lock.held());
  return outcome;
}

Outcome KeptFile::updateOpened(const std::function<Change(const OpenedFile*)>& change) {
  bool folderMissing = false;
  Outcome outcome = prepare(false, folderMissing);
  if (!outcome.status.ok()) return outcome;
  if (folderMissing) {
    if (change(nullptr).then == Change::Then::Replace) outcome.status = Status::fromErrno(ENOENT);
    return outcome;
  }
  const FileLock lock(path_ + ".lock");
  if (!lock.held() && !canGoOnUnlocked(lock.status())) return failed(lock.status());
  Status opened;
  std::unique_ptr<OpenedFile> file = OpenedFile::open(path_, largest_, opened);
  if (!file && opened.error != ENOENT) {
    outcome.unreadable = std::move(opened);
    setAsideInto(outcome);
    if (!outcome.asideStatus.ok()) return outcome;
  }
  const bool present = file != nullptr;
  Change decided = change(file.get());
  file.reset();  // closed before the file is moved or replaced
  if (decided.setAside && present) {
    outcome.refused = true;
    setAsideInto(outcome);
    if (!outcome.asideStatus.ok()) return outcome;
  }
  outcome.status = carryOut(decided, lock.held());
  return outcome;
}

Outcome KeptFile::replace(std::span<const uint8_t> bytes) {
  bool folderMissing = false;
  const Outcome prepared = prepare(true, folderMissing);
  if (!prepared.status.ok()) return prepared;
  const FileLock lock(path_ + ".lock");
  if (!lock.held() && !canGoOnUnlocked(lock.status())) return failed(lock.status());
  return failed(carryOut(Change::replace(std::vector<uint8_t>(bytes.begin(), bytes.end())), lock.held()));
}

Outcome KeptFile::append(std::span<const uint8_t> bytes, std::span<const uint8_t> firstBytes) {
  bool folderMissing = false;
  const Outcome prepared = prepare(true, folderMissing);
  if (!prepared.status.ok()) return prepared;
  const FileLock lock(path_ + ".lock");
  if (!lock.held() && !canGoOnUnlocked(lock.status())) return failed(lock.status());
  const bool created = !exists();
  Status status = appendTo(path_, bytes, firstBytes, largest_);
  if (status.ok() && created) syncFolder(folder_);
  return failed(std::move(status));
}

// Under the lock every writer of the file holds, no other save of it is in
// progress, so any temporary file of it is a leftover.
Status KeptFile::carryOut(const Change& change, bool locked) {
  switch (change.then) {
    case Change::Then::Keep: return Status::success();
    case Change::Then::Remove: return removeFile(path_);
    case Change::Then::Replace:
      if (change.bytes.size() > largest_) return Status::largerThanAllowed(largest_);
      return writeFileAtomically(path_, change.bytes, locked ? Leftovers::All : Leftovers::OldOnly);
  }
  return Status::success();
}

void KeptFile::setAsideInto(Outcome& outcome) {
  outcome.asideStatus = setAside(path_, outcome.asideAs);
}

}  // namespace storage
