#include "render/cell_drawing.h"

#include <algorithm>
#include <cstdint>

#include "game/board/geometry.h"
#include "render/level_background.h"

namespace render {

namespace {

using game::cellPixels;

// Half-open ranges, in 64 bits so a mouse position far off the canvas cannot overflow.
bool within(int64_t value, int64_t low, int64_t high) { return low <= value && value < high; }

int pressedLook(const DrawContext& dc, int x, int y) {
  if (dc.pressedLookOff) return 0;
  const Pointer& pointer = dc.pointer;
  int selecting = 0;
  const int64_t mx = pointer.mouseX, my = pointer.mouseY;
  if (pointer.leftDown) selecting = within(mx, x, int64_t{x} + cellPixels) && within(my, y, int64_t{y} + cellPixels);
  if ((pointer.rightDown && pointer.leftDown) || pointer.middleDown)
    selecting = within(mx, int64_t{x} - cellPixels, int64_t{x} + 2 * cellPixels) &&
                within(my, int64_t{y} - cellPixels, int64_t{y} + 2 * cellPixels);
  return selecting;
}

// The overlay of a covered cell; 0 and 1 are the plain and pressed bases.
int coveredFrame(const game::cell& cell, int reveal) {
  if (reveal && !cell.mine && cell.marked) return 4;
  if (cell.marked) return 2;
  if (reveal && cell.clickable && cell.mine) return 5;
  if (cell.unknown) return 3;
  if (cell.selecting) return 1;
  return 0;
}

void drawUncovered(const DrawContext& dc, const game::cell& cell, int x, int y) {
  gfx::Graphics& g = dc.g;
  const gfx::Image& sheet = dc.activeSheet();
  g.setBlend(gfx::Blend::Mask);
  g.drawImage(sheet, x, y, 7);
  g.drawImage(sheet, x, y, cell.mine ? 6 : 7 + std::clamp(cell.minearound, 0, 8));
}

// The covered base comes from the grey sheet, opaque in grey mode and
// multiplied into the ground in colour mode; a theme with opaque faces
// brings its own.
void drawCovered(const DrawContext& dc, const game::cell& cell, int x, int y, int reveal) {
  gfx::Graphics& g = dc.g;
  const gfx::Image& base = dc.coveredSheet();
  const int frame = coveredFrame(cell, reveal);
  g.setBlend(dc.coveredBlend());
  if (frame >= 2) {
    g.drawImage(base, x, y, 0);
    g.setBlend(gfx::Blend::Mask);
    g.drawImage(dc.activeSheet(), x, y, frame);
  } else {
    g.drawImage(base, x, y, frame);
  }
}

}  // namespace

void draw(DrawContext& dc, game::cell& cell, int x, int y, int reveal) {
  cell.selecting = pressedLook(dc, x, y);
  if (cell.uncovered)
    drawUncovered(dc, cell, x, y);
  else
    drawCovered(dc, cell, x, y, reveal);
}

void drawblank(DrawContext& dc, int x, int y, int w, int h, int level, int skipBackground) {
  if (!skipBackground) drawLevelBackground(dc, level, x, y, cellPixels * w, cellPixels * h);
  // The stand-in for every cell of the blank surroundings: covered, unmarked, no mine.
  game::cell blank;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) draw(dc, blank, x + cellPixels * c, y + cellPixels * r, 0);
}

int shouldupdate(const DrawContext& dc, int x, int y) {
  const Pointer& pointer = dc.pointer;
  if (!pointer.leftDown && !pointer.rightDown && !pointer.middleDown) return 0;
  const int64_t mx = pointer.mouseX, my = pointer.mouseY;
  return x <= mx + 80 && mx - 80 < int64_t{x} + cellPixels && y <= my + 80 && my - 80 < int64_t{y} + cellPixels;
}

}  // namespace render
