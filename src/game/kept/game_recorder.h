#pragma once
// Turns a game in play into its kept record as it goes: the board it was
// dealt, the chunks of an infinite board in the order they were made, every
// move that reached the board, and the mouse path, so that the game can be
// counted and watched again long after it ended.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/board/minesweeperindex.h"
#include "game/board/move.h"
#include "game/kept/game_record.h"

namespace game {

class GameRecorder {
 public:
  // Pointer moves closer together than this are thinned to one: the path
  // still shows how the mouse went, at a tenth of the bytes of every event.
  static constexpr uint32_t pointerStepMs = 40;
  // Before the first move only the pointer's latest position and the button
  // presses since are kept, at most this many.
  static constexpr size_t leadSamples = 16;

  // A new game, or a kept one continued (its record then starts here).
  void start(const minesweeperindex& game);
  // A move the game has played; one that reached no cell of the board
  // changed nothing and is not kept.
  void addMove(const minesweeperindex& game, const Move& move, const MoveResult& result);
  // The mouse at board pixel (x, y) at the game's clock `gameTime`.
  void addPointer(int32_t x, int32_t y, PointerEvent event, uint32_t gameTime);
  // Whether the game has a move to keep.
  bool hasMoves() const { return !record_.moves.empty(); }
  size_t moveCount() const { return record_.moves.size(); }
  // The record of the game as it ended or was left, its board, moves, pointer
  // and time; the caller adds its kind, date and what the shell knows
  // (hints, question marks). The recorder is then empty.
  GameRecord finish(const minesweeperindex& game, GameResult result);

 private:
  void noteChunks(const minesweeperindex& game);
  void keepPointer(const PointerSample& sample);

  GameRecord record_;
  size_t chunksSeen_ = 0;
  uint32_t firstMoveTime_ = 0;
  std::vector<PointerSample> lead_;  // before the first move, game clock times
  bool moveWaiting_ = false;         // a thinned pointer move, kept if the path turns or a button acts
  PointerSample waiting_;
};

}  // namespace game
