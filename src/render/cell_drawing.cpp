#include "render/cell_drawing.h"

#include <algorithm>
#include <cstdint>

#include "render/assets.h"
#include "render/level_background.h"
#include "render/renderer.h"

namespace render {

game::cell blankCell;

namespace {

bool pressedLookSuppressed = false;

// Half-open ranges, in 64 bits so a mouse position far off the canvas cannot overflow.
bool within(int64_t value, int64_t low, int64_t high) { return low <= value && value < high; }

int pressedLook(int x, int y) {
  if (pressedLookSuppressed) return 0;
  int selecting = 0;
  const int64_t mx = pointer.mouseX, my = pointer.mouseY;
  if (pointer.leftDown) selecting = within(mx, x, int64_t{x} + 16) && within(my, y, int64_t{y} + 16);
  if ((pointer.rightDown && pointer.leftDown) || pointer.middleDown)
    selecting = within(mx, int64_t{x} - 16, int64_t{x} + 32) && within(my, int64_t{y} - 16, int64_t{y} + 32);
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

void drawUncovered(const game::cell& cell, int x, int y) {
  gfx::Graphics& g = graphics();
  const gfx::Image& sheet = activeSheet();
  g.setBlend(gfx::Blend::Mask);
  g.drawImage(sheet, x, y, 7);
  g.drawImage(sheet, x, y, cell.mine ? 6 : 7 + std::clamp(cell.minearound, 0, 8));
}

// The covered base always comes from the grey sheet: opaque in grey mode,
// multiplied into the ground in colour mode.
void drawCovered(const game::cell& cell, int x, int y, int reveal) {
  gfx::Graphics& g = graphics();
  const int frame = coveredFrame(cell, reveal);
  g.setBlend(greyMode() ? gfx::Blend::Mask : gfx::Blend::Shade);
  if (frame >= 2) {
    g.drawImage(tileSheets[greySheet], x, y, 0);
    g.setBlend(gfx::Blend::Mask);
    g.drawImage(activeSheet(), x, y, frame);
  } else {
    g.drawImage(tileSheets[greySheet], x, y, frame);
  }
}

}  // namespace

PressedLookOff::PressedLookOff() : previous_(pressedLookSuppressed) { pressedLookSuppressed = true; }
PressedLookOff::~PressedLookOff() { pressedLookSuppressed = previous_; }

void draw(game::cell& cell, int x, int y, int reveal) {
  cell.selecting = pressedLook(x, y);
  if (cell.uncovered)
    drawUncovered(cell, x, y);
  else
    drawCovered(cell, x, y, reveal);
}

void drawblank(int x, int y, int w, int h, int level, int skipBackground) {
  if (!skipBackground) drawLevelBackground(level, x, y, tileSize * w, tileSize * h);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) draw(blankCell, x + tileSize * c, y + tileSize * r, 0);
}

int shouldupdate(int x, int y) {
  if (!pointer.leftDown && !pointer.rightDown && !pointer.middleDown) return 0;
  const int64_t mx = pointer.mouseX, my = pointer.mouseY;
  return x <= mx + 80 && mx - 80 < int64_t{x} + 16 && y <= my + 80 && my - 80 < int64_t{y} + 16;
}

}  // namespace render
