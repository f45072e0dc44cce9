#pragma once
// Every game the player finished or left, kept as its moves in
// $XDG_DATA_HOME/minesweeper-orlendis/history (the format is in
// game/kept/history_format.h). Games are only ever appended.
#include <cstddef>
#include <vector>

#include "app/keepers/kept_file.h"
#include "game/kept/game_record.h"
#include "platform/gui/gui.h"

namespace app {

// Room for about a million expert games; a larger file is set aside unread.
inline constexpr std::size_t largestHistoryFile = std::size_t{1} << 30;

class GameHistory {
 public:
  explicit GameHistory(gui::Gui& gui);

  // Adds one game at the end; false when it could not be kept (the player has been told).
  bool append(const game::GameRecord& game);
  // Every game that could be read, oldest first. A file with something
  // unreadable in it (a torn last entry left by a crash, damaged bytes, an
  // entry of a later version) is set aside whole, which keeps every byte,
  // and the games read are written back, so it is told once.
  std::vector<game::GameRecord> load();

 private:
  KeptFile file_;
};

}  // namespace app
