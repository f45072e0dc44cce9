#include "app/kept_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "storage/atomic_write.h"
#include "storage/folders.h"
#include "storage/read_file.h"
#include "storage/xdg_paths.h"

namespace app {

KeptFile::KeptFile(gui::Gui& gui, const std::string& name, std::size_t largest)
    : gui_(gui), path_(storage::appDataFolder() + "/" + name), largest_(largest) {}

bool KeptFile::exists() const {
  struct stat info {};
  return ::lstat(path_.c_str(), &info) == 0;
}

std::optional<std::vector<uint8_t>> KeptFile::read() {
  storage::ReadResult result = storage::readRegularFile(path_, largest_);
  if (result.status.error == ENOENT) return std::nullopt;
  if (!result.status.ok()) {
    setAside(result.status.reason);
    return std::nullopt;
  }
  return std::move(result.bytes);
}

void KeptFile::setAside(const std::string& reason) {
  const std::string aside = path_ + ".damaged";
  std::string text = "The file " + path_ + " cannot be used (" + reason + ").";
  if (std::rename(path_.c_str(), aside.c_str()) == 0) {
    text += " It has been moved aside as " + aside + ".";
  } else {
    text += " It could not be moved aside (" + std::string(std::strerror(errno)) + ") and is left as it is.";
    stuck_ = true;
  }
  if (toldDamaged_) return;
  toldDamaged_ = true;
  gui_.notify(text + " The game goes on without it.");
}

bool KeptFile::write(std::span<const uint8_t> bytes) {
  if (stuck_) return false;
  storage::Status status = storage::makeDirectories(storage::appDataFolder());
  if (status.ok()) status = storage::writeFileAtomically(path_, bytes);
  if (status.ok()) return true;
  if (!toldUnwritable_) {
    toldUnwritable_ = true;
    gui_.notify("The file " + path_ + " could not be saved: " + status.reason);
  }
  return false;
}

void KeptFile::remove() {
  if (!stuck_) std::remove(path_.c_str());
}

}  // namespace app
