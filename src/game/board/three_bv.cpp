#include "game/board/three_bv.h"

#include <algorithm>

namespace game {

ThreeBVMap::ThreeBVMap(const MineField& field, const LayoutFacts& facts) : unitOf_(field.mines.size(), -1) {
  const NeighbourTable& table = *facts.neighbours;
  const int32_t cells = field.shape.cells();
  std::vector<uint8_t> zero(field.mines.size());
  for (size_t cell = 0; cell < zero.size(); ++cell) zero[cell] = field.mines[cell] == 0 && facts.clues[cell] == 0;
  const auto isZero = [&](int32_t cell) { return zero[static_cast<size_t>(cell)] != 0; };
  // Every opening: a flood over its zero cells, on an explicit stack.
  std::vector<int32_t> pending;
  for (int32_t start = 0; start < cells; ++start) {
    if (!isZero(start) || unitOf_[static_cast<size_t>(start)] >= 0) continue;
    unitOf_[static_cast<size_t>(start)] = units_;
    pending.push_back(start);
    while (!pending.empty()) {
      const int32_t cell = pending.back();
      pending.pop_back();
      for (const int32_t n : table.of(cell)) {
        if (isZero(n) && unitOf_[static_cast<size_t>(n)] < 0) {
          unitOf_[static_cast<size_t>(n)] = units_;
          pending.push_back(n);
        }
      }
    }
    ++units_;
  }
  // Every number that touches no zero cell is a unit of its own.
  for (int32_t cell = 0; cell < cells; ++cell) {
    if (field.mines[static_cast<size_t>(cell)] != 0 || isZero(cell)) continue;
    const auto neighbours = table.of(cell);
    if (std::none_of(neighbours.begin(), neighbours.end(), isZero)) unitOf_[static_cast<size_t>(cell)] = units_++;
  }
}

int32_t ThreeBVMap::solved(std::span<const uint8_t> opened) const {
  std::vector<uint8_t> done(static_cast<size_t>(units_), 0);
  int32_t count = 0;
  const size_t cells = std::min(opened.size(), unitOf_.size());
  for (size_t cell = 0; cell < cells; ++cell) {
    const int32_t unit = unitOf_[cell];
    if (opened[cell] == 0 || unit < 0 || done[static_cast<size_t>(unit)] != 0) continue;
    done[static_cast<size_t>(unit)] = 1;
    ++count;
  }
  return count;
}

int32_t threeBV(const MineField& field) { return ThreeBVMap(field).total(); }

int32_t threeBVSolved(const MineField& field, std::span<const uint8_t> opened) {
  return ThreeBVMap(field).solved(opened);
}

}  // namespace game
