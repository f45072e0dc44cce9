#include "game/board/three_bv.h"

#include <algorithm>

namespace game {
namespace {

// `yes` when `pick` is 1, `no` when it is 0, by masks: the compiler turns a
// plain choice back into a branch, which the board's randomness mispredicts.
int32_t choose(int32_t pick, int32_t yes, int32_t no) {
  const int32_t mask = -pick;
  return (yes & mask) | (no & ~mask);
}

}  // namespace

// The branches here depend on the board, which differs from game to game, so
// the flood and the counts are written to take as few as they can: a long
// history is counted game after game. The count and the arrays are held in
// locals, since every byte written could otherwise be the count itself to the
// compiler, which would read it again from memory after each.
ThreeBVMap::ThreeBVMap(const MineField& field, const LayoutFacts& facts) : unitOf_(field.mines.size(), -1) {
  const NeighbourTable& table = *facts.neighbours;
  const size_t cells = field.mines.size();
  const uint8_t* mines = field.mines.data();
  const uint8_t* clues = facts.clues.data();
  int32_t* unitOf = unitOf_.data();
  int32_t units = 0;
  std::vector<uint8_t> zero(cells);
  for (size_t cell = 0; cell < cells; ++cell) zero[cell] = (mines[cell] | clues[cell]) == 0;
  // Every opening: a flood over its zero cells, on a stack that holds each
  // cell at most once, so every candidate is written and kept or not.
  std::vector<int32_t> pending(cells + 8), zeroCells(cells + 1);
  int32_t* stack = pending.data();
  size_t zeros = 0;
  for (size_t cell = 0; cell < cells; ++cell) {
    zeroCells[zeros] = static_cast<int32_t>(cell);
    zeros += zero[cell];
  }
  for (size_t each = 0; each < zeros; ++each) {
    const auto start = static_cast<size_t>(zeroCells[each]);
    if (unitOf[start] >= 0) continue;
    unitOf[start] = units;
    stack[0] = static_cast<int32_t>(start);
    size_t top = 1;
    while (top != 0) {
      const int32_t cell = stack[--top];
      for (const int32_t n : table.of(cell)) {
        int32_t& unit = unitOf[static_cast<size_t>(n)];
        const int32_t joins = zero[static_cast<size_t>(n)] & static_cast<int32_t>(unit < 0);
        unit = choose(joins, units, unit);
        stack[top] = n;
        top += static_cast<size_t>(joins);
      }
    }
    ++units;
  }
  // Every number that touches no zero cell is a unit of its own.
  const std::vector<uint8_t> zerosAround = boxSums(field.shape, zero);
  const uint8_t* around = zerosAround.data();
  for (size_t cell = 0; cell < cells; ++cell) {
    const int32_t lone = (mines[cell] | around[cell]) == 0;
    unitOf[cell] = choose(lone, units, unitOf[cell]);
    units += lone;
  }
  units_ = units;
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
