#pragma once
// Folders for kept files.
#include <string>

#include "storage/status.h"

namespace storage {

// Creates `path` and any missing parents with mode 0700 (per-user data stays
// private); an existing folder is fine, an existing file in the way is not.
Status makeDirectories(const std::string& path);

// Whether this process may create and replace files in `path`.
bool isWritableFolder(const std::string& path);

}  // namespace storage
