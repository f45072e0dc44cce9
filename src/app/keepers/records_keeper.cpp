#include "app/keepers/records_keeper.h"

namespace app {

void RecordsKeeper::started(const game::minesweeperindex& /*game*/, bool continued) { flagged_ = continued; }

// A right click that changed nothing (on an open cell, with no flag left)
// does not make a flagged game.
void RecordsKeeper::movePlayed(const game::minesweeperindex& /*game*/, const game::Move& move,
                               const game::MoveResult& result) {
  if (move.action == game::Action::Mark && result.marked) flagged_ = true;
}

// A board played from its ID or a daily one is a board chosen, not dealt, so
// its time stays out of the best times (the history keeps it as such).
void RecordsKeeper::ended(const game::minesweeperindex& game) {
  if (!game.classic()) {
    records_.addInfinite(game);
  } else if (game.win && !session_.hintUsed() && game.boardOrigin.source == game::BoardSource::New) {
    const game::PlayedWith played{session_.keyboardUsed(), session_.touchUsed(), !flagged_};
    if (const auto row = records_.addWin(game, played)) {
      newRecord_(game::kindOf(game), static_cast<int>(*row));
    }
  }
}

// Quitting keeps the game to be continued; its bests count when it ends.
void RecordsKeeper::left(const game::minesweeperindex& game, Leaving how) {
  if (how == Leaving::ForAnotherGame && !game.classic()) records_.addInfinite(game);
}

}  // namespace app
