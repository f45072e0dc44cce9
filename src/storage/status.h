#pragma once
// The outcome of a file operation: success, or the error number and the text
// the player can be shown ("Permission denied").
#include <string>

namespace storage {

struct Status {
  int error = 0;       // an errno value; 0 when the operation worked
  std::string reason;  // strerror's text for `error`, or a more precise one

  bool ok() const { return error == 0; }

  static Status success() { return {}; }
  static Status fromErrno(int error);
  // A FIFO, device or socket where a regular file was expected.
  static Status notRegularFile();
};

}  // namespace storage
