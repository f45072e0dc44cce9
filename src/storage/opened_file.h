#pragma once
// A regular file opened for reading a part at a time, for files too large to
// read whole (the history of games): opened without blocking, refused when it
// is not a regular file or larger than the caller reads.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "storage/status.h"
#include "storage/unique_fd.h"

namespace storage {

class OpenedFile {
 public:
  // The file at `path`, or why not (ENOENT when there is none).
  static std::unique_ptr<OpenedFile> open(const std::string& path, std::size_t maxBytes, Status& status);

  uint64_t size() const { return size_; }
  // Fills `into` from `offset`; false on a read error or a file cut shorter meanwhile.
  bool read(uint64_t offset, std::span<uint8_t> into) const;
  // The first offset at or after `offset` that is not in a hole of the file
  // (the file's size when only holes follow; `offset` when unknown).
  uint64_t dataFrom(uint64_t offset) const;

 private:
  OpenedFile(int fd, uint64_t size) : fd_(fd), size_(size) {}

  UniqueFd fd_;
  uint64_t size_;
};

}  // namespace storage
