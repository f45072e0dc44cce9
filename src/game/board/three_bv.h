#pragma once
// 3BV (Bechtel's Board Benchmark Value): the fewest left clicks that open every
// safe cell of a board. It is the number of openings (connected regions of zero
// cells, with their numbered border) plus the numbered safe cells that touch no
// opening. Each opening takes one click, each such lone number one of its own.
// On a wrap-around board cells meet across the edges, so an opening may reach
// across them too.
//
// 3BV solved: the part of that the player completed. An opening counts once
// one of its zero cells is open (opening one opens the whole region), a lone
// number once it is open. Numbers on an opening's border count for nothing on
// their own: they belong to the opening.
#include <cstdint>
#include <span>
#include <vector>

#include "game/board/layout_facts.h"
#include "game/board/mine_field.h"

namespace game {

// The board cut into its 3BV units, so that the part solved can be counted
// for many sets of open cells without cutting the board again.
class ThreeBVMap {
 public:
  // A wrap-around board must be at least 3 cells wide and high.
  explicit ThreeBVMap(const MineField& field) : ThreeBVMap(field, LayoutFacts(field)) {}
  ThreeBVMap(const MineField& field, const LayoutFacts& facts);

  int32_t total() const { return units_; }
  // `opened` holds one entry per cell of the board, non-zero for an open cell.
  int32_t solved(std::span<const uint8_t> opened) const;
  // The unit a click on this cell completes, or -1 for a mine or a number on
  // an opening's border: units are numbered from 0 to total() - 1.
  int32_t unitOf(int32_t cell) const { return unitOf_[static_cast<size_t>(cell)]; }

 private:
  std::vector<int32_t> unitOf_;
  int32_t units_ = 0;
};

int32_t threeBV(const MineField& field);
int32_t threeBVSolved(const MineField& field, std::span<const uint8_t> opened);

}  // namespace game
