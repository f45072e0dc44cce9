#pragma once
// One chunk on the canvas, from its cached picture or cell by cell.
#include "game/minesweeper.h"

namespace render {

// Draws the game whose origin chunk this is, in the way its mode needs.
void render(game::minesweeper& chunk, int ox, int oy);
// Draws the chunk at (x, y); direct = 1 draws it live even when a picture exists.
void draw(game::minesweeper& chunk, int x, int y, int reveal, int direct);
// The same, drawing at most the top-left shownWidth x shownHeight pixels of
// the picture: the rest is known to be covered by what is drawn later.
void drawShown(game::minesweeper& chunk, int x, int y, int reveal, int direct, int shownWidth, int shownHeight);
// Redraws the chunk's picture when it is stale.
void doimageupdate(game::minesweeper& chunk, int reveal);

// The ground level of a chunk: classic boards share one level.
int chunkBackgroundLevel(const game::minesweeper& chunk);

}  // namespace render
