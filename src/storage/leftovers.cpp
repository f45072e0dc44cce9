#include "storage/leftovers.h"

#include <fcntl.h>
#include <sys/file.h>

#include "storage/atomic_write.h"
#include "storage/unique_fd.h"
#include "storage/xdg_paths.h"

namespace storage {
namespace {

int openLock(const OwnFile& file) {
  if (!file.locked) return -1;
  const std::string path = file.folder + "/" + file.name + ".lock";
  return ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
}

}  // namespace

std::vector<OwnFile> ownFiles() {
  const std::string data = appDataFolder(), config = appConfigFolder();
  return {{data, "records", true},       {data, "last-game", true},         {data, "history", true},
          {config, "config.dat", false}, {config, "settings.ini", false},  {"data", "config.dat", false}};
}

std::size_t removeLeftovers(const std::vector<OwnFile>& files) {
  std::size_t removed = 0;
  for (const OwnFile& file : files) {
    // Held until the next file: no copy starts a save of this one meanwhile.
    const UniqueFd lock(openLock(file));
    const bool free = lock.valid() && ::flock(lock.get(), LOCK_EX | LOCK_NB) == 0;
    removed += removeLeftovers(file.folder, file.name, free ? Leftovers::All : Leftovers::OldOnly);
  }
  return removed;
}

}  // namespace storage
