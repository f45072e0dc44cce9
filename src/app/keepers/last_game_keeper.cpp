#include "app/keepers/last_game_keeper.h"

namespace app {

void LastGameKeeper::left(const game::minesweeperindex& game, Leaving) {
  file_.keep(game, game::ViewPosition{view_.scrollX, view_.scrollY});
  if (kept_) kept_();
}

}  // namespace app
