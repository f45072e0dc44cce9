#include "app/keepers/player_file.h"

#include <utility>

#include "app/keepers/file_fault_text.h"
#include "storage/xdg_paths.h"

namespace app {

PlayerFile::PlayerFile(gui::Gui& gui, const std::string& name, std::size_t largest, std::string afterDamage)
    : gui_(gui), file_(storage::appDataFolder(), name, largest), afterDamage_(std::move(afterDamage)) {}

storage::Change PlayerFile::decided(Decision decision) {
  refused_ = std::move(decision.damage);
  decision.change.setAside = refused_.has_value();
  return std::move(decision.change);
}

bool PlayerFile::update(const ChangeFunction& change, bool makeFolder) {
  refused_.reset();
  return tell(file_.update([&](const storage::Contents& found) { return decided(change(found)); }, makeFolder));
}

bool PlayerFile::updateOpened(const OpenedChange& change) {
  refused_.reset();
  return tell(file_.updateOpened([&](const storage::OpenedFile* file) { return decided(change(file)); }));
}

bool PlayerFile::replace(std::span<const uint8_t> bytes) { return tell(file_.replace(bytes)); }

bool PlayerFile::append(std::span<const uint8_t> bytes, std::span<const uint8_t> firstBytes) {
  return tell(file_.append(bytes, firstBytes));
}

void PlayerFile::tellDamage(const storage::Outcome& outcome) {
  if (toldDamaged_) return;
  toldDamaged_ = true;
  const FileDamage damage = outcome.refused && refused_ ? *refused_ : FileDamage{outcome.unreadable};
  gui_.notify(damagedFileText(path(), damage, outcome, afterDamage_));
}

bool PlayerFile::tell(const storage::Outcome& outcome) {
  if (outcome.damaged()) tellDamage(outcome);
  if (outcome.status.ok() && outcome.asideStatus.ok()) return true;
  if (outcome.status.ok() || toldUnwritable_) return false;
  toldUnwritable_ = true;
  gui_.notify(outcome.folderWrong ? wrongFolderText(path(), outcome) : unsavedFileText(path(), outcome.status));
  return false;
}

}  // namespace app
