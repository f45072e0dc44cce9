#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/chunk_table.h"
#include "game/minesweeper.h"

namespace game {

inline constexpr int32_t modeInfinite = 0;
inline constexpr int32_t modeClassic = 10;
inline constexpr int32_t modeClassicWrap = 11;

// The game: every chunk, the mode, the counters, the times and the outcome.
struct minesweeperindex {
  int32_t width = 0, height = 0;  // chunk size, 5 x 5
  minesweeper* origin = nullptr;
  int32_t levelorigin = 0;
  std::vector<std::unique_ptr<minesweeper>> gridlist;  // creation order, origin first
  int32_t gameover = 0;
  int32_t score = 0;
  int32_t scoredisplay = 0;
  int32_t uncoveredlevel = 0;
  int32_t gamemode = 0;
  int32_t totalwidth = 0, totalheight = 0;
  int32_t totalcells = 0;
  int32_t totalmines = 0;
  int32_t minesplaced = 0;
  uint32_t starttime = 0, endtime = 0;  // clock readings; subtract as unsigned
  int32_t go = 0;
  int32_t win = 0;

  void init(minesweeper* origin, int32_t width, int32_t height, int32_t levelorigin, int32_t gamemode);
  void initclassic(minesweeper* origin, int32_t totalwidth, int32_t totalheight, int32_t totalmines,
                   int32_t wrap);
  void placeminesclassic(int32_t gx, int32_t gy);
  void checkwin();
  void registerchunk(minesweeper* chunk);  // takes ownership; links it with its neighbours
  minesweeper* getgrid(int32_t x, int32_t y) const;
  cell* getcell(minesweeper* chunk, int32_t x, int32_t y);
  void doimageupdate(int32_t all);
  void reveal(int32_t bx, int32_t by);
  void mark(int32_t bx, int32_t by);
  void fastreveal(int32_t bx, int32_t by);
  cell* action(int32_t bx, int32_t by, int32_t code);
  void disamantle();
  void reserveChunks(size_t count);  // room for that many chunks, so that adding them never rehashes

  bool classic() const { return gamemode >= modeClassic; }

 private:
  void adopt(minesweeper* chunk);  // takes ownership without linking (the origin)
  ChunkTable chunkAt_;  // (px, py) -> chunk, beside gridlist
};

}  // namespace game
