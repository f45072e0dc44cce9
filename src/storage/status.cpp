/*
 * Builds the Status values storage code returns, each pairing an errno number with a StatusCause
 * and, where the cause uses them, a limit or a link target. Every factory goes through refused, so
 * fields it doesn't name keep their default Status values.
 */
#include "storage/status.h"

#include <cerrno>
#include <utility>

namespace storage {
namespace {

Status refused(int error, StatusCause cause, uint64_t limit = 0, std::string target = {}) {
  Status status;
  status.error = error;
  status.cause = cause;
  status.limit = limit;
  status.target = std::move(target);
  return status;
}

}  // namespace

Status Status::fromErrno(int error) {
  if (error == 0) error = EIO;  // a failure must never read as success
  return refused(error, StatusCause::System);
}

Status Status::notRegularFile() { return refused(EINVAL, StatusCause::NotRegularFile); }

Status Status::lockHeld() { return refused(EWOULDBLOCK, StatusCause::LockHeld); }

// The count of damaged copies rides in limit, as StatusCause's comment says.
Status Status::tooManyDamagedCopies(uint64_t copies) {
  return refused(EEXIST, StatusCause::TooManyDamagedCopies, copies);
}

Status Status::largerThanAllowed(uint64_t largest) { return refused(EFBIG, StatusCause::LargerThanAllowed, largest); }

Status Status::notAFolder() { return refused(ENOTDIR, StatusCause::NotAFolder); }

Status Status::linkToNowhere(std::string target) {
  return refused(ENOENT, StatusCause::LinkToNowhere, 0, std::move(target));
}

}  // namespace storage
