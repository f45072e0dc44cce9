/*
 * Operations on one chunk. init resets every cell, draws mines at the chunk's density and may open
 * cell (1, 1). The other methods flag all the mines at the end, keep and read the 3 x 3 neighbour
 * links in grid, and pass chunk requests and the first click up to the game.
 */
#include "game/board/minesweeper.h"

#include "game/board/minesweeperindex.h"

namespace game {
void minesweeper::init(int32_t w, int32_t h, int32_t lvl, minesweeperindex* game, int32_t x, int32_t y,
                       int32_t start) {
  width = w;
  height = h;
  level = lvl;
  updated = 1;
  for (int32_t cy = 0; cy < height; ++cy) {
    for (int32_t cx = 0; cx < width; ++cx) {
      cell& c = map[cx][cy];
      // Every field is reset, so nothing carries over from an earlier use of the chunk.
      c = cell{};
      c.parent = this;
      c.x = cx;
      c.y = cy;
    }
  }
  if (start == 0) {
    for (int32_t cy = 0; cy < height; ++cy) {
      for (int32_t cx = 0; cx < width; ++cx) {
        // A cell is a mine when its draw is at most level, so level 0 lays none. Cells are drawn
        // row by row, so the order in which chunks are made fixes the board.
        if (game->random.between(1, 100) <= level) map[cx][cy].mine = 1;
      }
    }
  }
  grid[1][1] = this;
  index = game;
  px = x;
  py = y;
  // Needs a cell (1, 1) to exist.
  if (start != 0 && width > 1 && height > 1) {
    map[1][1].clickable = 1;
    reveal(1, 1);
  }
}

void minesweeper::makeclickable() {
  for (int32_t cy = 0; cy < height; ++cy) {
    for (int32_t cx = 0; cx < width; ++cx) map[cx][cy].clickable = 1;
  }
}

void minesweeper::markallmines() {
  for (int32_t cy = 0; cy < height; ++cy) {
    for (int32_t cx = 0; cx < width; ++cx) {
      cell& c = map[cx][cy];
      if (c.uncovered == 0 && c.mine == 1 && c.marked == 0) {
        c.unknown = 0;
        c.marked = 1;
        ++index->minesplaced;
      }
    }
  }
}

// dx and dy run from -1 to 1.
void minesweeper::placeneighbour(int32_t dx, int32_t dy, minesweeper* chunk) { grid[dx + 1][dy + 1] = chunk; }

minesweeper* minesweeper::selectneighbour(int32_t dx, int32_t dy) const { return grid[dx + 1][dy + 1]; }

void minesweeper::request(int32_t dx, int32_t dy) { index->makechunk(px + dx, py + dy); }

void minesweeper::startgameclassic(int32_t x, int32_t y) {
  // Turns chunk-local coordinates into global ones. Cell (3, 4) of chunk (2, 1) becomes (13, 9).
  index->placeminesclassic(x + px * width, y + py * height);
}

void minesweeper::disamantle() {
  if (index) index->disamantle();
}

}  // namespace game
