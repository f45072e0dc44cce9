#include "app/last_game.h"

#include <cstdint>

namespace app {
namespace {

// Far beyond any game a player makes (a million chunks take 62 MB).
constexpr std::size_t largestSavedGame = std::size_t{1} << 32;

}  // namespace

LastGame::LastGame(gui::Gui& gui) : file_(gui, "last-game", largestSavedGame) {}

void LastGame::keep(const game::minesweeperindex& game, const game::ViewPosition& view) {
  file_.write(game::saveGame(game, view));
}

game::SavedGameLoad LastGame::takeOut(const game::Services& services) {
  const auto bytes = file_.read();
  if (!bytes) return {};
  game::SavedGameLoad loaded = game::loadGame(*bytes, services);
  if (loaded.game) {
    file_.remove();
  } else {
    file_.setAside(loaded.error);
  }
  return loaded;
}

}  // namespace app
