#pragma once
#include <cstdint>

namespace game {

struct minesweeper;

// One square of the board. Flags hold 0 or 1.
struct cell {
  minesweeper* parent = nullptr;  // the chunk holding the cell; none for the outside blank cell
  int32_t x = 0, y = 0;           // column and row inside the chunk
  int32_t uncovered = 0;
  int32_t marked = 0;             // flag
  int32_t unknown = 0;            // question mark
  int32_t mine = 0;
  int32_t minearound = 0;         // mines in the 3 x 3 square, written at the reveal
  int32_t clickable = 0;
  int32_t selecting = 0;          // pressed look; owned by the renderer
};

}  // namespace game
