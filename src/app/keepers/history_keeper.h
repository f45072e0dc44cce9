#pragma once
// The session's listener that keeps every game the player moved in, as its
// moves, in the history: when it ends, and when it is left for another game
// or by quitting. A game continued with F3 is recorded from the continue on.
// The shell hands it the mouse as it moves, so a replay shows the pointer.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/keepers/game_history.h"
#include "app/session/game_session.h"
#include "game/kept/game_recorder.h"
#include "options/options.h"

namespace app {

class HistoryKeeper : public GameListener {
 public:
  HistoryKeeper(GameHistory& history, const GameSession& session, const settings::Options& options)
      : history_(history), session_(session), options_(options) {}

  void started(const game::minesweeperindex& game, bool continued) override;
  void movePlayed(const game::minesweeperindex& game, const game::Move& move,
                  const game::MoveResult& result) override;
  void ended(const game::minesweeperindex& game) override;
  void left(const game::minesweeperindex& game, Leaving how) override;

  // The moves of the game in play recorded so far.
  size_t movesSoFar() const { return recorder_.moveCount(); }
  // The game kept last in this run, for Export replay; none before the first.
  const std::optional<game::GameRecord>& lastKept() const { return lastKept_; }

  // The mouse at board pixel (x, y), at the game's clock.
  void pointer(int32_t x, int32_t y, game::PointerEvent event, uint32_t gameTime) {
    recorder_.addPointer(x, y, event, gameTime);
  }

 private:
  void keep(const game::minesweeperindex& game, game::GameResult result);

  GameHistory& history_;
  const GameSession& session_;
  const settings::Options& options_;
  game::GameRecorder recorder_;
  int64_t firstMoveAt_ = 0;  // seconds since 1970-01-01 UTC
  std::optional<game::GameRecord> lastKept_;
};

}  // namespace app
