#pragma once
// Reading a file from outside the program without ever blocking on it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "storage/status.h"

namespace storage {

struct ReadResult {
  Status status;
  std::vector<uint8_t> bytes;  // the whole file when status is ok
};

// Reads `path` when it is a regular file (symbolic links followed) of at most
// maxBytes. A FIFO, device or folder fails at once instead of blocking:
// the file is opened without blocking and checked on the open descriptor.
// A missing file fails with ENOENT, so callers can tell it from a damaged one.
ReadResult readRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace storage
