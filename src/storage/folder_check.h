#pragma once
// Telling a folder that is in the way from a file that is: when a kept file
// cannot be used because of the folders above it, the player is told which
// folder is wrong, not that the file is damaged.
#include <string>

#include "storage/status.h"

namespace storage {

struct FolderCheck {
  enum class State {
    Present,  // every part is a folder (or a link to one)
    Missing,  // the parts that exist are folders; the rest can be made
    Wrong,    // `culprit` cannot be or lead to a folder; `status` says why
  };
  State state = State::Present;
  std::string culprit;
  Status status;
};

// Looks at each part of the absolute path `folder` in turn, from the root:
// a file, FIFO or device where a folder belongs, a link that leads nowhere
// or round in a loop, or a part that may not be searched is `Wrong`.
FolderCheck checkFolder(const std::string& folder);

}  // namespace storage
