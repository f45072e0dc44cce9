#include "game/board/three_bv.h"

#include <algorithm>

namespace game {
namespace {

std::vector<uint8_t> cluesOf(const MineField& field, const NeighbourTable& table) {
  std::vector<uint8_t> clues(field.mines.size(), 0);
  for (int32_t cell = 0; cell < field.shape.cells(); ++cell) {
    uint8_t count = 0;
    for (const int32_t n : table.of(cell)) count = static_cast<uint8_t>(count + field.mines[static_cast<size_t>(n)]);
    clues[static_cast<size_t>(cell)] = count;
  }
  return clues;
}

}  // namespace

ThreeBVMap::ThreeBVMap(const MineField& field) : unitOf_(field.mines.size(), -1) {
  const NeighbourTable table(field.shape);
  const std::vector<uint8_t> clues = cluesOf(field, table);
  const auto isZero = [&](int32_t cell) {
    return field.mines[static_cast<size_t>(cell)] == 0 && clues[static_cast<size_t>(cell)] == 0;
  };
  // Every opening: a flood over its zero cells, on an explicit stack.
  std::vector<int32_t> pending;
  for (int32_t start = 0; start < field.shape.cells(); ++start) {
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
  for (int32_t cell = 0; cell < field.shape.cells(); ++cell) {
    if (field.mines[static_cast<size_t>(cell)] != 0 || clues[static_cast<size_t>(cell)] == 0) continue;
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
