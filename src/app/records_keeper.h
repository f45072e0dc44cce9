#pragma once
// The session's listener that keeps the player's records: a won classic game
// goes into its board's best times, and the Best times window opens at the
// new row when the time made the table; an infinite game's score and LEVEL
// count when it is lost or left for another game.
#include "app/best_times_window.h"
#include "app/game_session.h"
#include "app/player_records.h"

namespace app {

class RecordsKeeper : public GameListener {
 public:
  RecordsKeeper(PlayerRecords& records, BestTimesWindow& window) : records_(records), window_(window) {}

  void ended(const game::minesweeperindex& game) override;
  void left(const game::minesweeperindex& game, Leaving how) override;

 private:
  PlayerRecords& records_;
  BestTimesWindow& window_;
};

}  // namespace app
