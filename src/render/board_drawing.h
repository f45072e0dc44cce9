#pragma once
// The visible part of a whole board: chunk grid, wrap-around copies, blank
// surroundings, and the refresh of stale chunk pictures.
#include "game/minesweeperindex.h"

namespace render {

// The view offset in whole board pixels: truncated toward zero, kept far
// from the int limits so the screen arithmetic cannot overflow.
int viewOffset(double scroll);
// Where board pixel 0 lands on the canvas for offset o; note the one-pixel
// step between o = -1 and o = 0.
int screenOrigin(int o);

// The ground level shared by every chunk and blank area of a classic board.
int classicBackgroundLevel(const game::minesweeperindex& game);

void draw(game::minesweeperindex& game, int ox, int oy);
void drawtiledclassic(game::minesweeperindex& game, int ox, int oy);
void drawclassic(game::minesweeperindex& game, int x, int y, int W, int H);
// One copy of a classic board; clipRight / clipBottom leave out what lies
// past the board's edge there (a later copy covers it).
void drawClassicCopy(game::minesweeperindex& game, int x, int y, int W, int H, bool clipRight, bool clipBottom);
// Redraws every stale chunk picture; all = 1 marks them all stale first.
void doimageupdate(game::minesweeperindex& game, int all);

}  // namespace render
