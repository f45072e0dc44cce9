#pragma once
// Marks drawn over single cells of the board, after the board itself.
#include <vector>

#include "game/board/minesweeperindex.h"
#include "render/draw_context.h"
#include "render/frame_input.h"

namespace render {

struct CanvasPoint {
  int x = 0, y = 0;
};

// The canvas position of the top-left pixel of each copy of `cell` in sight:
// none or one, or on a wrap-around board one per copy of the board in view.
// (ox, oy) is the view offset.
std::vector<CanvasPoint> cellOnCanvas(const DrawContext& dc, const game::minesweeperindex& game, int ox, int oy,
                                      CellSpot cell);

// The hint: four corner brackets, two pixels thick, light with a dark edge,
// so that they show on every tile, in colour or grey, and do not read as a
// frame round the cell.
void drawHintMark(DrawContext& dc, const game::minesweeperindex& game, int ox, int oy, CellSpot cell);

}  // namespace render
