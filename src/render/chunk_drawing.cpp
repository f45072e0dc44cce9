#include "render/chunk_drawing.h"

#include <limits>

#include "game/minesweeperindex.h"
#include "options/options.h"
#include "render/board_drawing.h"
#include "render/cell_drawing.h"
#include "render/chunk_picture.h"
#include "render/level_background.h"
#include "render/offscreen.h"
#include "render/opacity.h"
#include "render/renderer.h"

namespace render {

namespace {

constexpr int cellPixels = 16;

bool caching() { return settings::options.cacheGraphics != 0; }

void drawLive(game::minesweeper& chunk, int x, int y, int reveal) {
  graphics().setBlend(gfx::Blend::Mask);
  drawLevelBackground(chunkBackgroundLevel(chunk), x, y, cellPixels * chunk.width, cellPixels * chunk.height);
  for (int r = 0; r < chunk.height && r < game::minesweeper::side; ++r)
    for (int c = 0; c < chunk.width && c < game::minesweeper::side; ++c)
      draw(chunk.map[c][r], x + cellPixels * c, y + cellPixels * r, reveal);
}

}  // namespace

int chunkBackgroundLevel(const game::minesweeper& chunk) {
  const game::minesweeperindex* game = chunk.index;
  if (game && game->classic()) return classicBackgroundLevel(*game);
  return chunk.level;
}

void render(game::minesweeper& chunk, int ox, int oy) {
  if (!chunk.index) return;
  if (chunk.index->gamemode == game::modeClassicWrap)
    drawtiledclassic(*chunk.index, ox, oy);
  else
    draw(*chunk.index, ox, oy);
}

void draw(game::minesweeper& chunk, int x, int y, int reveal, int direct) {
  constexpr int whole = std::numeric_limits<int>::max();
  drawShown(chunk, x, y, reveal, direct, whole, whole);
}

void drawShown(game::minesweeper& chunk, int x, int y, int reveal, int direct, int shownWidth, int shownHeight) {
  bool createdNow = false;
  if (caching() && !cachedPicture(chunk)) {
    createPicture(chunk);
    chunk.updated = 1;
    createdNow = true;
  }
  if (!caching()) chunk.image.reset();
  const ChunkPicture* cached = cachedPicture(chunk);
  // A picture made just now holds nothing yet; the next refresh fills it.
  if (!direct && !createdNow && cached && !shouldupdate(x, y)) {
    drawPicture(cached->picture, cached->opaque(), x, y, shownWidth, shownHeight);
    return;
  }
  drawLive(chunk, x, y, reveal);
}

void doimageupdate(game::minesweeper& chunk, int reveal) {
  if (!caching()) chunk.updated = 0;
  if (!chunk.updated) return;
  ChunkPicture* cached = cachedPicture(chunk);
  if (!cached) cached = &createPicture(chunk);
  graphics().setColor(255, 255, 255);
  PressedLookOff noPressedLook;
  drawOffscreen(cached->picture, [&chunk, reveal] { drawLive(chunk, 0, 0, reveal); });
  cached->redrawn();
  chunk.updated = 0;
}

}  // namespace render
