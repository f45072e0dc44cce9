#pragma once
// The game left unfinished, kept in $XDG_DATA_HOME/minesweeper-orlendis/last-game
// until the player continues it.
#include <cstddef>

#include "app/keepers/player_file.h"
#include "game/board/minesweeperindex.h"
#include "game/kept/saved_game.h"
#include "game/board/services.h"
#include "platform/gui/gui.h"

namespace app {

class LastGame {
 public:
  explicit LastGame(gui::Gui& gui);

  // Something to continue; whether it is sound shows only when it is read.
  bool available() const { return file_.exists(); }
  void keep(const game::minesweeperindex& game, const game::ViewPosition& view);
  // The kept game, taken out of the file; none when there is nothing to
  // continue or the file is damaged (then set aside and told).
  game::SavedGameLoad takeOut(const game::Services& services);

 private:
  PlayerFile file_;
};

}  // namespace app
