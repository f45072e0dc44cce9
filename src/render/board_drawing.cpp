/*
 * Draws the visible part of a board from its chunk index. render() chooses between one board and,
 * for the wrapping classic mode, copies of the whole board tiled over the canvas. A tile that has
 * a chunk draws that chunk. A tile without one draws a prepared blank picture, or, near a held
 * mouse button, blank cells drawn one by one so the pressed look can show. The frame is drawn
 * last, over everything.
 */
#include "render/board_drawing.h"

#include "game/board/board_kind.h"
#include "render/blank_pictures.h"
#include "render/board_geometry.h"
#include "render/cell_drawing.h"
#include "render/chunk_drawing.h"
#include "render/coverage.h"
#include "render/frame.h"
#include "render/frame_band.h"
#include "render/opacity.h"

namespace render {

namespace {

int blankLevel(const DrawContext& dc, const game::minesweeperindex& game, int gx, int gy) {
  // Classic boards share one background level for every blank area; other boards take the level of
  // the tile's position relative to levelorigin.
  if (game.classic()) return classicBackgroundLevel(dc, game);
  return game::chunkLevel(game.levelorigin, gx, gy);
}

void drawBlankArea(DrawContext& dc, const game::minesweeperindex& game, int px, int py, int gx, int gy) {
  const int level = blankLevel(dc, game, gx, gy);
  // The prepared picture has no pressed look, so near a held button the area is drawn as width x
  // height live blank cells.
  if (shouldupdate(dc, px, py)) {
    drawblank(dc, px, py, game.width, game.height, level, 0);
    return;
  }
  const gfx::Image& picture = dc.blanks.shown(dc, level);
  drawPicture(dc.g, picture, dc.blanks.opaque, px, py, picture.width(), picture.height());
}

void drawBorder(DrawContext& dc, const game::minesweeperindex& game, int ox, int oy) {
  // A frame band, when present, is drawn in place of the plain frame.
  if (dc.frameBand)
    dc.frameBand->draw(dc.g, game, ox, oy, dc.frameColour());
  else
    drawframe(dc.g, game, ox, oy, dc.frameColour());
}

}  // namespace

void render(DrawContext& dc, game::minesweeper& origin, int ox, int oy) {
  // A chunk with no index draws nothing.
  if (!origin.index) return;
  if (origin.index->gamemode == game::modeClassicWrap)
    drawtiledclassic(dc, *origin.index, ox, oy);
  else
    draw(dc, *origin.index, ox, oy);
}

void draw(DrawContext& dc, game::minesweeperindex& game, int ox, int oy) {
  const int W = dc.g.width(), H = dc.g.height();
  const int cw = cellPixels * game.width, ch = cellPixels * game.height;
  // cw and ch are one chunk's size in pixels; with a zero size no tile is drawn, but the border
  // still is.
  if (cw > 0 && ch > 0) {
    const int L0 = screenOrigin(ox), T0 = screenOrigin(oy);
    // The loops span every tile slot that overlaps the canvas; for example, oy = 0, H = 600 and ch
    // = 80 give gy from 0 to 7.
    for (int gy = firstTile(oy, ch); gy <= lastTile(oy, H, ch); ++gy) {
      for (int gx = firstTile(ox, cw); gx <= lastTile(ox, W, cw); ++gx) {
        const int px = L0 + cw * gx, py = T0 + ch * gy;
        if (game::minesweeper* chunk = game.getgrid(gx, gy))
          draw(dc, *chunk, px, py, game.gameover, 0);
        else
          drawBlankArea(dc, game, px, py, gx, gy);
      }
    }
  }
  drawBorder(dc, game, ox, oy);
}

void drawtiledclassic(DrawContext& dc, game::minesweeperindex& game, int ox, int oy) {
  const int W = dc.g.width(), H = dc.g.height();
  // bw and bh are the whole board's size, the step at which the copies repeat.
  const int bw = cellPixels * game.totalwidth, bh = cellPixels * game.totalheight;
  if (bw > 0 && bh > 0) {
    const int L0 = screenOrigin(ox), T0 = screenOrigin(oy);
    // Chunks reach past a copy's right and bottom edge; when every picture is
    // opaque, the next copy hides that overhang, so it need not be drawn.
    const bool copiesHideOverhang = boardCoversCanvas(dc, game);
    const int lastX = lastTile(ox, W, bw), lastY = lastTile(oy, H, bh);
    for (int ty = firstTile(oy, bh); ty <= lastY; ++ty)
      for (int tx = firstTile(ox, bw); tx <= lastX; ++tx)
        drawClassicCopy(dc, game, L0 + bw * tx, T0 + bh * ty, W, H, copiesHideOverhang && tx < lastX,
                        copiesHideOverhang && ty < lastY);
  }
  drawBorder(dc, game, ox, oy);
}

void drawClassicCopy(DrawContext& dc, game::minesweeperindex& game, int x, int y, int W, int H, bool clipRight,
                     bool clipBottom) {
  // A board with no chunk size draws nothing, which also keeps the divisions below from dividing
  // by zero.
  if (game.width <= 0 || game.height <= 0) return;
  const int bw = cellPixels * game.totalwidth, bh = cellPixels * game.totalheight;
  const int cw = cellPixels * game.width, ch = cellPixels * game.height;
  // Chunk counts round up; for example, totalwidth 30 and width 8 give gx from 0 to 3, with the
  // last chunk reaching 2 cells past the board edge.
  for (int gy = 0; gy <= (game.totalheight - 1) / game.height; ++gy) {
    for (int gx = 0; gx <= (game.totalwidth - 1) / game.width; ++gx) {
      const int px = x + cw * gx, py = y + ch * gy;
      // A chunk is skipped when its left or top edge lies a full board width or height before the
      // canvas, or when it starts past the canvas.
      if (px + bw <= 0 || py + bh <= 0 || px >= W || py >= H) continue;
      game::minesweeper* chunk = game.getgrid(gx, gy);
      if (!chunk) continue;
      // With clipping, the shown size stops at the copy's edge; for example, x = 0, bw = 480, px =
      // 384 and cw = 128 give a shown width of 96.
      const int shownWidth = clipRight ? x + bw - px : cw, shownHeight = clipBottom ? y + bh - py : ch;
      drawShown(dc, *chunk, px, py, game.gameover, 0, shownWidth, shownHeight);
    }
  }
}

}  // namespace render
