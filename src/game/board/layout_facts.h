#pragma once
// What every count over a mine layout starts from: each cell's neighbours and
// its clue. Kept histories hold thousands of games on the same few boards, so
// the neighbour table of the last board shape is shared, not made again.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/board/mine_field.h"

namespace game {

// Each cell's 3 x 3 sum of `values` (one per cell, itself included), across
// the edges on a wrap-around board.
std::vector<uint8_t> boxSums(const BoardShape& shape, std::span<const uint8_t> values);

struct LayoutFacts {
  explicit LayoutFacts(const MineField& field);

  std::shared_ptr<const NeighbourTable> neighbours;
  std::vector<uint8_t> clues;  // mines around each cell, the cell not counted
};

}  // namespace game
