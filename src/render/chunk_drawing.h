#pragma once
// One chunk on the canvas, from its cached picture or cell by cell.
#include "game/board/minesweeperindex.h"
#include "render/draw_context.h"

namespace render {

// Draws the chunk at (x, y); direct = 1 draws it live even when a picture exists.
void draw(DrawContext& dc, game::minesweeper& chunk, int x, int y, int reveal, int direct);
// The same, drawing at most the top-left shownWidth x shownHeight pixels of
// the picture: the rest is known to be covered by what is drawn later.
void drawShown(DrawContext& dc, game::minesweeper& chunk, int x, int y, int reveal, int direct, int shownWidth,
               int shownHeight);

// The ground level shared by every chunk and blank area of a classic board.
int classicBackgroundLevel(const DrawContext& dc, const game::minesweeperindex& game);
// The ground level of a chunk: classic boards share one level.
int chunkBackgroundLevel(const DrawContext& dc, const game::minesweeper& chunk);

}  // namespace render
