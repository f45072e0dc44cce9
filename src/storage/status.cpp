#include "storage/status.h"

#include <cerrno>
#include <cstring>

namespace storage {

Status Status::fromErrno(int error) {
  if (error == 0) error = EIO;  // a failure must never read as success
  return {error, std::strerror(error)};
}

Status Status::notRegularFile() { return {EINVAL, "Not a regular file"}; }

}  // namespace storage
