#pragma once
// Replacing a kept file so that it is always either the old or the new one.
#include <cstdint>
#include <cstddef>
#include <span>
#include <string>

#include "storage/status.h"

namespace storage {

// Writes `bytes` to `path` through a temporary file beside the real target
// (fsync, then rename over it), so an interruption never leaves a half file.
// - A symbolic link is written through: its target is replaced, the link stays.
// - A target that is read-only, or not a regular file, is not replaced.
// - A new file gets mode 0666 minus the umask; an existing one keeps its mode.
// - Temporary files that an interrupted earlier write of the same file left
//   behind are removed: by default only those an hour old, since a younger
//   one may be another running copy's save in progress; every one when the
//   caller holds the file's lock, which every writer of that file takes.
// The folder must exist; see makeDirectories.
enum class Leftovers { OldOnly, All };
Status writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                           Leftovers leftovers = Leftovers::OldOnly);

// Removes the temporary files of `targetName` in `folder` that `which`
// says are left over (see above); returns how many went.
std::size_t removeLeftovers(const std::string& folder, const std::string& targetName, Leftovers which);

// The name the temporary files of `path` carry: "<name>.tmp" and six letters or digits.
bool isTemporaryNameOf(const std::string& fileName, const std::string& targetName);

}  // namespace storage
