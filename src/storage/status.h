#pragma once
// The outcome of a file operation: success, or why not as a value (the error
// number, and for the game's own refusals what was refused), so the shell
// chooses the words the player reads.
#include <cstdint>
#include <string>

namespace storage {

enum class StatusCause : uint8_t {
  System,                // `error` as the system gave it
  NotRegularFile,        // a FIFO, device or socket where a regular file was expected
  LockHeld,              // another copy of the game holds the lock
  TooManyDamagedCopies,  // limit: how many damaged copies there are
  LargerThanAllowed,     // limit: the largest file the game reads, in bytes
  NotAFolder,            // something else where a folder belongs
  LinkToNowhere,         // target: where the link leads
};

struct Status {
  int error = 0;  // an errno value; 0 when the operation worked
  StatusCause cause = StatusCause::System;
  uint64_t limit = 0;
  std::string target;

  bool ok() const { return error == 0; }
  friend bool operator==(const Status&, const Status&) = default;

  static Status success() { return {}; }
  static Status fromErrno(int error);
  static Status notRegularFile();
  static Status lockHeld();
  static Status tooManyDamagedCopies(uint64_t copies);
  static Status largerThanAllowed(uint64_t largest);
  static Status notAFolder();
  static Status linkToNowhere(std::string target);
};

}  // namespace storage
