#include "render/cursor_drawing.h"

#include <cstdint>

#include "render/board_geometry.h"

namespace render {
namespace {

// The one-pixel ring whose outer edge is the square (x, y, size).
void ring(gfx::Graphics& g, int x, int y, int size) {
  g.drawRect(x, y, size, 1);
  g.drawRect(x, y + size - 1, size, 1);
  g.drawRect(x, y + 1, 1, size - 2);
  g.drawRect(x + size - 1, y + 1, 1, size - 2);
}

}  // namespace

void drawCursor(gfx::Graphics& g, const Cursor& cursor, int ox, int oy) {
  if (!cursor.shown) return;
  // Widened: a cursor far out on an infinite board must not overflow on the way.
  const int64_t left = int64_t{screenOrigin(ox)} + int64_t{cursor.x} * cellPixels;
  const int64_t top = int64_t{screenOrigin(oy)} + int64_t{cursor.y} * cellPixels;
  if (left < -cellPixels - 1 || top < -cellPixels - 1 || left > g.width() || top > g.height()) return;
  const int x = static_cast<int>(left), y = static_cast<int>(top);
  const gfx::Blend blend = g.blend();
  g.setBlend(gfx::Blend::Alpha);
  g.setAlpha(1.0f);
  setColour(g, cursorDark);
  ring(g, x - 1, y - 1, cellPixels + 2);
  setColour(g, cursorLight);
  ring(g, x, y, cellPixels);
  g.setBlend(blend);
}

}  // namespace render
