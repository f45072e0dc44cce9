#include "app/keepers/history_keeper.h"

#include <utility>

#include <chrono>

#include "game/board/game_board_id.h"
#include "game/kept/records.h"

namespace app {
namespace {

int64_t secondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void HistoryKeeper::started(const game::minesweeperindex& game, bool) { recorder_.start(game); }

// The game starts for the player at the first move, not when its board was dealt.
void HistoryKeeper::movePlayed(const game::minesweeperindex& game, const game::Move& move,
                               const game::MoveResult& result) {
  if (!recorder_.hasMoves()) firstMoveAt_ = secondsNow();
  recorder_.addMove(game, move, result);
}

void HistoryKeeper::ended(const game::minesweeperindex& game) {
  keep(game, game.win != 0 ? game::GameResult::Won : game::GameResult::Lost);
}

void HistoryKeeper::left(const game::minesweeperindex& game, Leaving) { keep(game, game::GameResult::Left); }

// A game that met no move has nothing to show and is not kept.
void HistoryKeeper::keep(const game::minesweeperindex& game, game::GameResult result) {
  if (!recorder_.hasMoves()) return;
  game::GameRecord record = recorder_.finish(game, result);
  // The kind as it ended: a no-guess board that could not be found was dealt as a plain one.
  record.kind = game::kindKey(game::kindOf(game));
  record.startedAt = firstMoveAt_;
  record.hintUsed = session_.hintUsed();
  record.questionMarks = options_.noQuestionMarks == 0;
  record.origin = game.boardOrigin;
  if (const std::optional<game::BoardId> id = game::boardIdOf(game)) record.boardId = game::boardIdText(*id);
  history_.append(record);
  lastKept_ = std::move(record);
}

}  // namespace app
