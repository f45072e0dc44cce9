#pragma once
// A classic board as it stood after some move, kept small enough to hold a few
// dozen of a long game: a replay goes back by laying one down again instead of
// playing every move from the start.
#include <cstdint>
#include <vector>

#include "game/board/minesweeperindex.h"

namespace game {

class BoardSnapshot {
 public:
  // A classic board only: a boundless one grows chunks that a snapshot could
  // not take away again.
  explicit BoardSnapshot(const minesweeperindex& game);

  // Lays the snapshot on the board it was taken of (the same chunks), and
  // marks every chunk's picture stale.
  void restoreTo(minesweeperindex& game) const;

 private:
  // Per cell, chunk after chunk in creation order: flags in the low byte,
  // the mines around in the high one.
  std::vector<uint16_t> cells_;
  int32_t gameover_, score_, scoredisplay_, uncoveredlevel_, totalcells_, totalmines_, minesplaced_;
  uint32_t starttime_, endtime_;
  int32_t go_, win_, noguess_;
  uint32_t randomState_;
  bool noGuessNotFound_;
  int64_t uncoveredcells_;
};

}  // namespace game
