#include "storage/game_folder.h"

#include <system_error>

namespace storage {

namespace fs = std::filesystem;

fs::path gameFolder(const fs::path& executable) {
  const fs::path beside = executable.parent_path();
  if (beside.filename() != "games") return beside;
  const fs::path installed = (beside.parent_path() / installedGameFolder).lexically_normal();
  std::error_code error;
  return fs::is_directory(installed / "data", error) ? installed : beside;
}

bool isInstalledGameFolder(const fs::path& folder) {
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(folder, error);
  if (error) return false;
  // Compared from the end, one name at a time, so "share/games" must be
  // whole folders: a folder called "myshare" does not count.
  auto name = resolved.end();
  const fs::path tail(installedGameFolder);
  for (auto wanted = tail.end(); wanted != tail.begin();) {
    --wanted;
    if (name == resolved.begin()) return false;
    --name;
    if (*name != *wanted) return false;
  }
  return true;
}

}  // namespace storage
