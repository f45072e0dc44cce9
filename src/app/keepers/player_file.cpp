#include "app/keepers/player_file.h"

#include <utility>

#include "storage/xdg_paths.h"

namespace app {

PlayerFile::PlayerFile(gui::Gui& gui, const std::string& name, std::size_t largest, std::string afterDamage)
    : gui_(gui), file_(storage::appDataFolder(), name, largest), afterDamage_(std::move(afterDamage)) {}

bool PlayerFile::update(const ChangeFunction& change, bool makeFolder) { return tell(file_.update(change, makeFolder)); }

bool PlayerFile::updateOpened(const OpenedChange& change) { return tell(file_.updateOpened(change)); }

bool PlayerFile::replace(std::span<const uint8_t> bytes) { return tell(file_.replace(bytes)); }

bool PlayerFile::append(std::span<const uint8_t> bytes, std::span<const uint8_t> firstBytes) {
  return tell(file_.append(bytes, firstBytes));
}

void PlayerFile::tellDamage(const storage::Outcome& outcome) {
  if (toldDamaged_) return;
  toldDamaged_ = true;
  std::string text = "The file " + path() + " cannot be used (" + outcome.damage + ").";
  if (outcome.asideStatus.ok()) {
    text += " It has been moved aside as " + outcome.asideAs + ".";
  } else {
    text += " It could not be moved aside (" + outcome.asideStatus.reason + ") and is left as it is.";
  }
  gui_.notify(text + " " + afterDamage_);
}

bool PlayerFile::tell(const storage::Outcome& outcome) {
  if (outcome.damaged()) tellDamage(outcome);
  if (outcome.status.ok() && outcome.asideStatus.ok()) return true;
  if (outcome.status.ok() || toldUnwritable_) return false;
  toldUnwritable_ = true;
  if (outcome.folderWrong) {
    gui_.notify("The folder " + outcome.culprit + " cannot be used (" + outcome.status.reason + "), so " + path() +
                " can be neither read nor saved. The game goes on without it.");
  } else {
    gui_.notify("The file " + path() + " could not be saved: " + outcome.status.reason);
  }
  return false;
}

}  // namespace app
