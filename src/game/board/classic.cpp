/*
 * Sets up a classic game of fixed size. newgameclassic seeds the generator and makes the origin
 * chunk. initclassic then covers the board with 5 x 5 chunks that hold no mines yet. Mines come at
 * the first reveal through placeminesclassic: a preset layout, a no-guess placement, or a seeded
 * draw that keeps clear of the first click. checkwin ends the game once totalcells is zero.
 */
#include <algorithm>
#include <cstdlib>

#include "game/board/board_kind.h"
#include "game/board/classic_draw.h"
#include "game/board/minesweeperindex.h"
#include "game/noguess/placement.h"

namespace game {

std::unique_ptr<minesweeperindex> minesweeper::newgameclassic(int32_t totalwidth, int32_t totalheight,
                                                              int32_t totalmines, int32_t wrap,
                                                              Services services) {
  auto game = std::make_unique<minesweeperindex>();
  auto origin = std::make_unique<minesweeper>();
  origin->index = game.get();
  game->services = std::move(services);
  game->random.seed(game->startSeed());
  // This state is recorded before any draw, so a board ID can replay the mines from it.
  game->startRandomState = game->random.state();
  // Level 0 makes init draw no mines, and start 0 leaves every cell covered.
  origin->init(side, side, 0, game.get(), 0, 0, 0);
  origin->makeclickable();
  game->initclassic(origin.release(), totalwidth, totalheight, totalmines, wrap);
  return game;
}

void minesweeperindex::initclassic(minesweeper* originChunk, int32_t w, int32_t h, int32_t mines, int32_t wrap) {
  width = minesweeper::side;
  height = minesweeper::side;
  totalcells = w * h;
  origin = originChunk;
  levelorigin = classicDensity(w, h, mines);
  gamemode = wrap != 0 ? modeClassicWrap : modeClassic;
  totalwidth = w;
  totalheight = h;
  totalmines = mines;
  minesplaced = 0;
  // Ceiling division: w = 30 gives 29 / 5 + 1 = 6 chunk columns, and w = 31 gives 7.
  const int32_t chunks = ((w - 1) / width + 1) * ((h - 1) / height + 1);
  int32_t made = 0;
  reserveChunks(static_cast<size_t>(chunks));
  progressStatus("Generating new level...");
  for (int32_t cy = 0; cy * height < h; ++cy) {
    for (int32_t cx = 0; cx * width < w; ++cx) {
      if (cx == 0 && cy == 0) {
        // The origin is only adopted, not linked here. Each later chunk that registerchunk adds
        // links both ways, so the origin still gets its neighbours.
        adopt(originChunk);
      } else {
        auto chunk = std::make_unique<minesweeper>();
        chunk->init(width, height, 0, this, cx, cy, 0);
        chunk->makeclickable();
        registerchunk(chunk.release());
      }
      // The fraction is taken before counting this chunk, so it runs from 0 up to (chunks - 1) /
      // chunks.
      progressStep(static_cast<double>(made) / chunks);
      made = std::min(made + 1, chunks);
    }
  }
  progressHide();
  go = 0;
}

void minesweeperindex::placeminesclassic(int32_t a, int32_t b) {
  // This returns before startX is set, because newGameFromId has already set the preset's start.
  if (presetLayout) {
    applyMineLayout(*this, *presetLayout);
    return;
  }
  startX = a;
  startY = b;
  if (noguess != 0 && placeNoGuess(*this, a, b)) return;
  // A failed no-guess search has drawn from the generator already.
  seededDraw = !noGuessNotFound;
  applyMineLayout(*this, drawClassicMines({totalwidth, totalheight, gamemode == modeClassicWrap}, totalmines, random, a, b));
}

void minesweeperindex::checkwin() {
  if (!classic()) return;
  if (totalcells != 0 || gameover != 0) return;
  gameover = 1;
  win = 1;
  endtime = millisecs();
  // markallmines flags each covered mine and counts it in minesplaced.
  for (auto& chunk : gridlist) chunk->markallmines();
  doimageupdate(1);
}

}  // namespace game
