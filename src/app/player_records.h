#pragma once
// The player's best times and infinite bests, kept in
// $XDG_DATA_HOME/minesweeper-orlendis/records and saved after every change.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/kept_file.h"
#include "game/board/minesweeperindex.h"
#include "game/kept/records.h"
#include "platform/gui/gui.h"

namespace app {

// The kind a game's records go under.
game::BoardKind boardKindOf(const game::minesweeperindex& game);
// The local calendar day.
game::Date today();

class PlayerRecords {
 public:
  explicit PlayerRecords(gui::Gui& gui);

  // Reads the file; a damaged one is set aside and the table starts empty.
  void load();
  // A won classic game: its row in its kind's table, or none.
  std::optional<std::size_t> addWin(const game::minesweeperindex& game);
  // An infinite game lost or left: its score and its LEVEL.
  void addInfinite(const game::minesweeperindex& game);

  const game::Records& records() const { return records_; }

 private:
  void save();

  KeptFile file_;
  game::Records records_;
};

}  // namespace app
