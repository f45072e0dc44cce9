#include "game/board/three_bv.h"

#include <algorithm>

namespace game {

// The branches here depend on the board, which differs from game to game, so
// the flood and the counts are written to take as few as they can: a long
// history is counted game after game.
ThreeBVMap::ThreeBVMap(const MineField& field, const LayoutFacts& facts) : unitOf_(field.mines.size(), -1) {
  const NeighbourTable& table = *facts.neighbours;
  const size_t cells = field.mines.size();
  std::vector<uint8_t> zero(cells);
  for (size_t cell = 0; cell < cells; ++cell) zero[cell] = (field.mines[cell] | facts.clues[cell]) == 0;
  // Every opening: a flood over its zero cells, on a stack that holds each
  // cell at most once, so every candidate is written and kept or not.
  std::vector<int32_t> pending(cells + 8);
  for (size_t start = 0; start < cells; ++start) {
    if (zero[start] == 0 || unitOf_[start] >= 0) continue;
    unitOf_[start] = units_;
    pending[0] = static_cast<int32_t>(start);
    size_t top = 1;
    while (top != 0) {
      const int32_t cell = pending[--top];
      for (const int32_t n : table.of(cell)) {
        int32_t& unit = unitOf_[static_cast<size_t>(n)];
        const bool joins = zero[static_cast<size_t>(n)] != 0 && unit < 0;
        unit = joins ? units_ : unit;
        pending[top] = n;
        top += joins;
      }
    }
    ++units_;
  }
  // Every number that touches no zero cell is a unit of its own.
  const std::vector<uint8_t> zerosAround = boxSums(field.shape, zero);
  for (size_t cell = 0; cell < cells; ++cell) {
    if ((field.mines[cell] | zerosAround[cell]) == 0) unitOf_[cell] = units_++;
  }
}

int32_t ThreeBVMap::solved(std::span<const uint8_t> opened) const {
  // done[0] takes every cell that completes nothing.
  std::vector<uint8_t> done(static_cast<size_t>(units_) + 1, 0);
  const size_t cells = std::min(opened.size(), unitOf_.size());
  for (size_t cell = 0; cell < cells; ++cell) {
    done[static_cast<size_t>(opened[cell] != 0) * static_cast<size_t>(unitOf_[cell] + 1)] = 1;
  }
  return static_cast<int32_t>(std::count(done.begin() + 1, done.end(), 1));
}

int32_t threeBV(const MineField& field) { return ThreeBVMap(field).total(); }

int32_t threeBVSolved(const MineField& field, std::span<const uint8_t> opened) {
  return ThreeBVMap(field).solved(opened);
}

}  // namespace game
