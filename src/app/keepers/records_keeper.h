#pragma once
// The session's listener that keeps the player's records: a won classic game
// goes into its board's best times, marked when the keyboard played it, and
// the Best times window opens at the new row when the time made the table; a
// game won after a hint was shown is no record. An infinite game's score and
// LEVEL count when it is lost or left for another game.
#include "app/windows/best_times_window.h"
#include "app/session/game_session.h"
#include "app/keepers/player_records.h"

namespace app {

class RecordsKeeper : public GameListener {
 public:
  RecordsKeeper(PlayerRecords& records, BestTimesWindow& window, const GameSession& session)
      : records_(records), window_(window), session_(session) {}

  void ended(const game::minesweeperindex& game) override;
  void left(const game::minesweeperindex& game, Leaving how) override;

 private:
  PlayerRecords& records_;
  BestTimesWindow& window_;
  const GameSession& session_;
};

}  // namespace app
