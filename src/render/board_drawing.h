#pragma once
// The visible part of a whole board: chunk grid, wrap-around copies and the
// blank surroundings.
#include "game/board/minesweeperindex.h"
#include "render/draw_context.h"

namespace render {

// Draws the game whose origin chunk this is, in the way its mode needs.
void render(DrawContext& dc, game::minesweeper& origin, int ox, int oy);
void draw(DrawContext& dc, game::minesweeperindex& game, int ox, int oy);
void drawtiledclassic(DrawContext& dc, game::minesweeperindex& game, int ox, int oy);
// One copy of a classic board; clipRight / clipBottom leave out what lies
// past the board's edge there (a later copy covers it).
void drawClassicCopy(DrawContext& dc, game::minesweeperindex& game, int x, int y, int W, int H, bool clipRight,
                     bool clipBottom);

}  // namespace render
