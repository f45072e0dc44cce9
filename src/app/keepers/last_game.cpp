#include "app/keepers/last_game.h"

namespace app {

LastGame::LastGame(gui::Gui& gui)
    : file_(gui, "last-game", game::largestSavedGame, "The game goes on without it.") {}

void LastGame::keep(const game::minesweeperindex& game, const game::ViewPosition& view) {
  file_.replace(game::saveGame(game, view));
}

// Read and removed under one lock, so a game another copy keeps meanwhile is
// never the one removed.
game::SavedGameLoad LastGame::takeOut(const game::Services& services) {
  game::SavedGameLoad loaded;
  file_.update(
      [&](const storage::Contents& found) {
        if (!found.present) return Decision{storage::Change::keep()};
        // An empty file holds no game to lose: nothing to continue, nothing to tell.
        if (found.bytes.empty()) return Decision{storage::Change::remove()};
        loaded = game::loadGame(found.bytes, services);
        if (loaded.game) return Decision{storage::Change::remove()};
        return Decision{storage::Change::keep(), loaded.fault};
      },
      false);
  return loaded;
}

}  // namespace app
