/*
 * Rejection sampling over the whole board: each mine is tried again until it lands on a free cell
 * outside the first click's square. Every attempt draws x before y, and swapping that order would
 * change every seeded board.
 */
#include "game/board/classic_draw.h"

#include <cstdlib>

namespace game {

MineField drawClassicMines(const BoardShape& shape, int32_t mines, Random& random, int32_t firstX, int32_t firstY) {
  MineField field{shape, std::vector<uint8_t>(static_cast<size_t>(shape.cells()), 0)};
  for (int32_t placed = 0; placed < mines; ++placed) {
    for (;;) {
      const int32_t x = random.between(0, shape.width - 1);
      const int32_t y = random.between(0, shape.height - 1);
      if (std::abs(x - firstX) <= 1 && std::abs(y - firstY) <= 1) continue;
      uint8_t& cell = field.mines[static_cast<size_t>(shape.index(x, y))];
      if (cell != 0) continue;
      cell = 1;
      break;
    }
  }
  return field;
}

}  // namespace game
