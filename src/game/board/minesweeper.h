#pragma once
#include <cstdint>
#include <memory>

#include "game/board/cell.h"
#include "game/board/services.h"

namespace game {

struct minesweeperindex;

// One chunk of 5 x 5 cells. Chunk-level coordinates may reach one cell past
// the border (-1 or 5) and then work on the neighbouring chunk.
struct minesweeper {
  static constexpr int32_t side = 5;

  int32_t width = 0, height = 0;
  int32_t level = 0;                       // mine density in percent
  cell map[side][side];                    // map[x][y]
  minesweeper* grid[3][3] = {};            // grid[dx + 1][dy + 1]; [1][1] is this chunk
  minesweeperindex* index = nullptr;       // the game; non-owning
  int32_t px = 0, py = 0;                  // chunk index
  int32_t updated = 0;                     // stale: the renderer must redraw its picture
  uint32_t picture = 0;                    // the renderer's handle on its cached picture; 0: none

  // New games: the returned record owns the board; its `origin` is the origin chunk.
  // The game reads its clock and reports progress through `services` for its whole life.
  static std::unique_ptr<minesweeperindex> newgame(int32_t width, int32_t height, int32_t startlevel,
                                                   int32_t gamemode, Services services);
  static std::unique_ptr<minesweeperindex> newgameclassic(int32_t totalwidth, int32_t totalheight,
                                                          int32_t totalmines, int32_t wrap, Services services);

  void init(int32_t width, int32_t height, int32_t level, minesweeperindex* index, int32_t px, int32_t py,
            int32_t start);
  void makeclickable();
  void markallmines();
  void placeneighbour(int32_t dx, int32_t dy, minesweeper* chunk);
  minesweeper* selectneighbour(int32_t dx, int32_t dy) const;
  void request(int32_t dx, int32_t dy);
  cell* getcell(int32_t x, int32_t y);
  void reveal(int32_t x, int32_t y);
  int32_t inrange(int32_t x, int32_t y) const;
  void startgameclassic(int32_t x, int32_t y);
  // Cycles flag -> question mark -> nothing; without question marks, flag -> nothing.
  void mark(int32_t x, int32_t y, bool questionMarks = true);
  void fastreveal(int32_t x, int32_t y);
  void disamantle();
};

}  // namespace game
