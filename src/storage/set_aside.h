#pragma once
// Moving a damaged kept file out of the way without losing an earlier one.
#include <string>

#include "storage/status.h"

namespace storage {

// Renames `path` (whatever it is: file, folder, link) to "<path>.damaged.N"
// with the smallest N from 1 up that names nothing yet, so an earlier damaged
// copy is never replaced. `aside` receives the new name.
Status setAside(const std::string& path, std::string& aside);

}  // namespace storage
