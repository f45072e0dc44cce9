#include "render/chunk_drawing.h"

#include <algorithm>
#include <limits>

#include "render/board_geometry.h"
#include "render/cell_drawing.h"
#include "render/chunk_picture.h"
#include "render/level_background.h"
#include "render/offscreen.h"
#include "render/opacity.h"

namespace render {

namespace {

// Chunk slots a frame can show at most, the measure of a refresh's progress.
int chunksInView(const gfx::Graphics& g) {
  return (g.width() / chunkPixels + 2) * (g.height() / chunkPixels + 2);
}

void drawLive(DrawContext& dc, game::minesweeper& chunk, int x, int y, int reveal) {
  dc.g.setBlend(gfx::Blend::Mask);
  drawLevelBackground(dc, chunkBackgroundLevel(dc, chunk), x, y, cellPixels * chunk.width,
                      cellPixels * chunk.height);
  for (int r = 0; r < chunk.height && r < game::minesweeper::side; ++r)
    for (int c = 0; c < chunk.width && c < game::minesweeper::side; ++c)
      draw(dc, chunk.map[c][r], x + cellPixels * c, y + cellPixels * r, reveal);
}

void reportRefresh(DrawContext& dc) {
  if (!dc.progress) return;
  if (dc.refreshedPictures == 0) dc.progress->status("Caching image data...");
  const int total = std::max(chunksInView(dc.g), dc.refreshedPictures + 1);
  dc.progress->step(static_cast<double>(dc.refreshedPictures) / total);
}

// The chunk's picture, made or redrawn first when it does not show the chunk as it is.
const ChunkPicture& currentPicture(DrawContext& dc, game::minesweeper& chunk, int reveal) {
  bool made = false;
  ChunkPicture& cached = dc.pictures.obtain(chunk, made);
  if (!made && !chunk.updated) return cached;
  reportRefresh(dc);
  dc.g.setColor(255, 255, 255);
  PressedLookOff noPressedLook(dc);
  drawOffscreen(dc.g, cached.picture, [&dc, &chunk, reveal] { drawLive(dc, chunk, 0, 0, reveal); });
  dc.pictures.redrawn(cached);
  chunk.updated = 0;
  ++dc.refreshedPictures;
  return cached;
}

}  // namespace

int classicBackgroundLevel(const DrawContext& dc, const game::minesweeperindex& game) {
  return dc.options.variableClassicBackground ? game.levelorigin : 0;
}

int chunkBackgroundLevel(const DrawContext& dc, const game::minesweeper& chunk) {
  const game::minesweeperindex* game = chunk.index;
  if (game && game->classic()) return classicBackgroundLevel(dc, *game);
  return chunk.level;
}

void draw(DrawContext& dc, game::minesweeper& chunk, int x, int y, int reveal, int direct) {
  constexpr int whole = std::numeric_limits<int>::max();
  drawShown(dc, chunk, x, y, reveal, direct, whole, whole);
}

void drawShown(DrawContext& dc, game::minesweeper& chunk, int x, int y, int reveal, int direct, int shownWidth,
               int shownHeight) {
  if (!dc.caching() || !dc.pictures.wanted(chunk)) {
    chunk.updated = 0;
    drawLive(dc, chunk, x, y, reveal);
    return;
  }
  const ChunkPicture& cached = currentPicture(dc, chunk, reveal);
  // The canvas was cleared only if every picture known at the frame's start
  // hid what is under it; a new one that does not is drawn live instead.
  const bool pictureFits = cached.opaque || dc.canvasCleared;
  if (!direct && pictureFits && !shouldupdate(dc, x, y)) {
    drawPicture(dc.g, cached.picture, cached.opaque, x, y, shownWidth, shownHeight);
    return;
  }
  drawLive(dc, chunk, x, y, reveal);
}

}  // namespace render
