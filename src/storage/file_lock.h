#pragma once
// An advisory lock that running copies of the game take before they change a
// kept file, so that one copy's read, merge and write never interleaves with
// another's.
#include <string>

#include "storage/status.h"
#include "storage/unique_fd.h"

namespace storage {

class FileLock {
 public:
  // Takes an exclusive flock on `lockPath`, creating the file (never
  // removed, so every copy always locks the same file). Waits for another
  // holder for a few seconds at most: a copy stopped while it holds the lock
  // must not freeze this one.
  explicit FileLock(const std::string& lockPath);

  // Why the lock is not held, when it is not.
  const Status& status() const { return status_; }
  bool held() const { return status_.ok(); }

 private:
  UniqueFd fd_;
  Status status_;
};

}  // namespace storage
