#pragma once
// What every count over a mine layout starts from: each cell's neighbours and
// its clue. Kept histories hold thousands of games on the same few boards, so
// the neighbour table of the last board shape is shared, not made again.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/mine_field.h"

namespace game {

struct LayoutFacts {
  explicit LayoutFacts(const MineField& field);

  std::shared_ptr<const NeighbourTable> neighbours;
  std::vector<uint8_t> clues;  // mines around each cell, the cell not counted
};

}  // namespace game
