#pragma once
// Where a hint looks: a classic board is known whole (its mine count
// included); of an infinite one only the cells in view count, as the player
// sees them.
#include <cstdint>

#include "game/board/minesweeperindex.h"
#include "game/noguess/hint.h"
#include "render/frame_input.h"

namespace app {

// Cells in the game's coordinates.
struct CellArea {
  int32_t left = 0, top = 0, width = 0, height = 0;
};

// Every cell the canvas shows at least a part of.
CellArea cellsInView(const render::View& view, int canvasWidth, int canvasHeight);

// A cell that logic proves safe, the nearest to (nearX, nearY), in the
// game's coordinates; `view` matters on an infinite board only.
game::Hint hintFor(const game::minesweeperindex& game, const CellArea& view, int32_t nearX, int32_t nearY);

}  // namespace app
