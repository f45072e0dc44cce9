#include "render/frame.h"

#include "render/board_geometry.h"

namespace render {

namespace {

// A row is a one-pixel-high rectangle: the same pixels as a line with its
// end pixel, blended a whole row at a time.
void horizontalLine(gfx::Graphics& g, int x0, int x1, int y) { g.drawRect(x0, y, x1 - x0 + 1, 1); }
void verticalLine(gfx::Graphics& g, int x, int y0, int y1) { g.drawVerticalLine(x, y0, y1); }

}  // namespace

void drawframe(gfx::Graphics& g, const game::minesweeperindex& game, int ox, int oy, Rgb colour) {
  if (!game.classic()) return;
  setColour(g, colour);
  g.setBlend(gfx::Blend::Alpha);
  int left = screenOrigin(ox) - 1, top = screenOrigin(oy) - 1;
  int right = screenOrigin(ox) + cellPixels * game.totalwidth, bottom = screenOrigin(oy) + cellPixels * game.totalheight;
  // The four sides share no pixel, so no corner is blended twice.
  for (int ring = 0; ring < frameRings; ++ring) {
    g.setAlpha(static_cast<float>(1.0 - ring / 10.0));
    horizontalLine(g, left, right - 1, top);
    verticalLine(g, left, top + 1, bottom - 1);
    verticalLine(g, right, top, bottom - 1);
    horizontalLine(g, left, right, bottom);
    --left, --top, ++right, ++bottom;
  }
  g.setAlpha(1.0f);
  g.setBlend(gfx::Blend::Mask);
}

}  // namespace render
