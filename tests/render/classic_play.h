#pragma once
// Playing a classic board from a test: cells by board position, a win, a loss.
#include "game/board/minesweeperindex.h"

namespace render_test {

inline game::cell& cellAt(game::minesweeperindex& g, int cx, int cy) {
  return g.getgrid(cx / g.width, cy / g.height)->map[cx % g.width][cy % g.height];
}

// Mines in the 3 x 3 square around a cell of a bounded board.
inline int minesAround(game::minesweeperindex& g, int cx, int cy) {
  int mines = 0;
  for (int y = cy - 1; y <= cy + 1; ++y)
    for (int x = cx - 1; x <= cx + 1; ++x)
      if (x >= 0 && y >= 0 && x < g.totalwidth && y < g.totalheight) mines += cellAt(g, x, y).mine;
  return mines;
}

inline int boardPixel(int cell) { return 16 * cell + 8; }

// Uncovers every safe cell, then lets the game see that it is won.
inline void playToWin(game::minesweeperindex& g) {
  for (int cy = 0; cy < g.totalheight; ++cy)
    for (int cx = 0; cx < g.totalwidth; ++cx)
      if (!cellAt(g, cx, cy).mine && !cellAt(g, cx, cy).uncovered) g.reveal(boardPixel(cx), boardPixel(cy));
  g.checkwin();
}

// Board position of the first mine in reading order, or false.
inline bool findMine(game::minesweeperindex& g, int& mx, int& my) {
  for (my = 0; my < g.totalheight; ++my)
    for (mx = 0; mx < g.totalwidth; ++mx)
      if (cellAt(g, mx, my).mine && !cellAt(g, mx, my).marked) return true;
  return false;
}

inline void stepOnAMine(game::minesweeperindex& g) {
  int mx = 0, my = 0;
  if (findMine(g, mx, my)) g.reveal(boardPixel(mx), boardPixel(my));
}

}  // namespace render_test
