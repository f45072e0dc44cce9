#pragma once
// A kept game played again on a fresh board: the same board, the same moves,
// the same outcome. A viewer steps through it move by move; a check plays it
// whole.
#include <cstddef>
#include <memory>
#include <string>

#include "game/board/minesweeperindex.h"
#include "game/board/services.h"
#include "game/kept/game_record.h"

namespace game {

// A fresh game of the record's board, before its first move. A classic
// board's mines are laid at its first reveal, as they were in play; an
// infinite board grows from the recorded random state. `services` supplies
// the clock; its fixed seed is not used.
std::unique_ptr<minesweeperindex> newGameFor(const GameRecord& record, Services services);

// Plays a record's moves one at a time on a game made by newGameFor, making
// the chunks of an infinite board in the recorded order. The record must be
// sound (recordFault empty) and outlive the replay.
class GameReplay {
 public:
  GameReplay(const GameRecord& record, minesweeperindex& game);

  // Plays the next move and the win check the game made after it. A game
  // over refuses nothing: the move is played as it was kept.
  MoveResult playNext();
  bool done() const { return next_ == record_.moves.size(); }
  std::size_t played() const { return next_; }
  // What went otherwise than recorded: empty while the board grows as it did.
  const std::string& fault() const { return fault_; }

 private:
  void growChunks(uint32_t movesPlayed);

  const GameRecord& record_;
  minesweeperindex& game_;
  std::size_t next_ = 0;
  std::size_t chunksMade_ = 0;
  std::string fault_;
};

// Every move of the record at once; the fault, empty when the board grew as recorded.
std::string replayInto(minesweeperindex& game, const GameRecord& record);

}  // namespace game
