#include "render/board_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "options/options.h"
#include "render/blank_pictures.h"
#include "render/cell_drawing.h"
#include "render/chunk_drawing.h"
#include "render/coverage.h"
#include "render/frame.h"
#include "render/opacity.h"
#include "render/renderer.h"

namespace render {

namespace {

constexpr int cellPixels = 16;
constexpr double offsetLimit = 1e9;

// The first and last tile index that overlap [0, extent) for offset o and tile size.
int firstTile(int o, int size) { return (o + 1) / size - (o < 0 ? 1 : 0); }
int lastTile(int o, int extent, int size) { return (o + extent) / size; }

int blankLevel(const game::minesweeperindex& game, int gx, int gy) {
  if (game.classic()) return classicBackgroundLevel(game);
  return game.levelorigin + std::abs(gx) + std::abs(gy);
}

void drawBlankArea(const game::minesweeperindex& game, int px, int py, int gx, int gy) {
  const int level = blankLevel(game, gx, gy);
  if (shouldupdate(px, py)) {
    drawblank(px, py, game.width, game.height, level, 0);
    return;
  }
  const gfx::Image& picture = blankChunkPicture(level);
  drawPicture(picture, blankPicturesOpaque(), px, py, picture.width(), picture.height());
}

}  // namespace

int viewOffset(double scroll) {
  if (std::isnan(scroll)) return 0;
  return static_cast<int>(std::clamp(scroll, -offsetLimit, offsetLimit));
}

int screenOrigin(int o) { return o >= 0 ? -o - 1 : -o; }

int classicBackgroundLevel(const game::minesweeperindex& game) {
  return settings::options.variableClassicBackground ? game.levelorigin : 0;
}

void draw(game::minesweeperindex& game, int ox, int oy) {
  const gfx::Graphics& g = graphics();
  const int W = g.width(), H = g.height();
  const int cw = cellPixels * game.width, ch = cellPixels * game.height;
  if (cw > 0 && ch > 0) {
    const int L0 = screenOrigin(ox), T0 = screenOrigin(oy);
    for (int gy = firstTile(oy, ch); gy <= lastTile(oy, H, ch); ++gy) {
      for (int gx = firstTile(ox, cw); gx <= lastTile(ox, W, cw); ++gx) {
        const int px = L0 + cw * gx, py = T0 + ch * gy;
        if (game::minesweeper* chunk = game.getgrid(gx, gy))
          draw(*chunk, px, py, game.gameover, 0);
        else
          drawBlankArea(game, px, py, gx, gy);
      }
    }
  }
  drawframe(game, ox, oy);
}

void drawtiledclassic(game::minesweeperindex& game, int ox, int oy) {
  const gfx::Graphics& g = graphics();
  const int W = g.width(), H = g.height();
  const int bw = cellPixels * game.totalwidth, bh = cellPixels * game.totalheight;
  if (bw > 0 && bh > 0) {
    const int L0 = screenOrigin(ox), T0 = screenOrigin(oy);
    // Chunks reach past a copy's right and bottom edge; when every picture is
    // opaque, the next copy hides that overhang, so it need not be drawn.
    const bool copiesHideOverhang = boardCoversCanvas(game);
    const int lastX = lastTile(ox, W, bw), lastY = lastTile(oy, H, bh);
    for (int ty = firstTile(oy, bh); ty <= lastY; ++ty)
      for (int tx = firstTile(ox, bw); tx <= lastX; ++tx)
        drawClassicCopy(game, L0 + bw * tx, T0 + bh * ty, W, H, copiesHideOverhang && tx < lastX,
                        copiesHideOverhang && ty < lastY);
  }
  drawframe(game, ox, oy);
}

void drawclassic(game::minesweeperindex& game, int x, int y, int W, int H) {
  drawClassicCopy(game, x, y, W, H, false, false);
}

void drawClassicCopy(game::minesweeperindex& game, int x, int y, int W, int H, bool clipRight, bool clipBottom) {
  if (game.width <= 0 || game.height <= 0) return;
  const int bw = cellPixels * game.totalwidth, bh = cellPixels * game.totalheight;
  const int cw = cellPixels * game.width, ch = cellPixels * game.height;
  for (int gy = 0; gy <= (game.totalheight - 1) / game.height; ++gy) {
    for (int gx = 0; gx <= (game.totalwidth - 1) / game.width; ++gx) {
      const int px = x + cw * gx, py = y + ch * gy;
      if (px + bw <= 0 || py + bh <= 0 || px >= W || py >= H) continue;
      game::minesweeper* chunk = game.getgrid(gx, gy);
      if (!chunk) continue;
      const int shownWidth = clipRight ? x + bw - px : cw, shownHeight = clipBottom ? y + bh - py : ch;
      drawShown(*chunk, px, py, game.gameover, 0, shownWidth, shownHeight);
    }
  }
}

void doimageupdate(game::minesweeperindex& game, int all) {
  game::progressStatus("Caching image data...");
  const double total = static_cast<double>(game.gridlist.size());
  int count = 0;
  for (const auto& chunk : game.gridlist) {
    if (!chunk) continue;
    if (all) chunk->updated = 1;
    doimageupdate(*chunk, game.gameover);
    game::progressStep(count / total);
    ++count;
  }
  game::progressHide();
}

}  // namespace render
