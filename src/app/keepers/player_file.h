#pragma once
// A file the player keeps in the game's data folder (best times, the last
// game), kept through storage::KeptFile: changed under a lock, written
// through a temporary file and a rename, set aside as "<name>.damaged.N" when
// it cannot be used. This side tells the player, once for each kind of
// trouble, in a message box that names the file, or the folder when the
// folder is what is wrong.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "app/keepers/file_damage.h"
#include "platform/gui/gui.h"
#include "storage/kept_file.h"

namespace app {

// What a change decides, and why the contents are refused when they are:
// with a `damage` the file is set aside before `change` is carried out. A
// change alone refuses nothing.
struct Decision {
  Decision(storage::Change decided, std::optional<FileDamage> refusedFor = std::nullopt)
      : change(std::move(decided)), damage(std::move(refusedFor)) {}

  storage::Change change;
  std::optional<FileDamage> damage;
};

class PlayerFile {
 public:
  // `name` inside $XDG_DATA_HOME/minesweeper-orlendis; a larger file is
  // damaged. `afterDamage` ends the message about a damaged file: what the
  // game does without it.
  PlayerFile(gui::Gui& gui, const std::string& name, std::size_t largest, std::string afterDamage);

  const std::string& path() const { return file_.path(); }
  bool exists() const { return file_.exists(); }
  // A read-merge-write under the lock (see storage::KeptFile::update);
  // false when it did not go through, which the player has been told.
  using ChangeFunction = std::function<Decision(const storage::Contents&)>;
  bool update(const ChangeFunction& change, bool makeFolder);
  // A read-merge-write of a file too large to read whole (see
  // storage::KeptFile::updateOpened).
  using OpenedChange = std::function<Decision(const storage::OpenedFile*)>;
  bool updateOpened(const OpenedChange& change);
  // Replaces the file under the lock, without reading it.
  bool replace(std::span<const uint8_t> bytes);
  // Adds `bytes` at the end under the lock, after `firstBytes` when the
  // file is new (see storage::KeptFile::append).
  bool append(std::span<const uint8_t> bytes, std::span<const uint8_t> firstBytes);

 private:
  // Carries out the decision's change, keeping its damage for the telling.
  storage::Change decided(Decision decision);
  bool tell(const storage::Outcome& outcome);
  void tellDamage(const storage::Outcome& outcome);

  gui::Gui& gui_;
  storage::KeptFile file_;
  std::string afterDamage_;
  std::optional<FileDamage> refused_;  // by the last change, when it refused the contents
  bool toldDamaged_ = false;
  bool toldUnwritable_ = false;
};

}  // namespace app
