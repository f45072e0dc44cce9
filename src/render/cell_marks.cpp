#include "render/cell_marks.h"

#include "game/board/geometry.h"
#include "render/board_geometry.h"

namespace render {
namespace {

// The first copy of position `at` (period `period`, 0: no copies) that
// reaches into [0, extent), and every later one that starts inside it.
std::vector<int> copiesOnAxis(int at, int period, int extent) {
  std::vector<int> found;
  if (period <= 0) {
    if (at > -cellPixels && at < extent) found.push_back(at);
    return found;
  }
  for (int p = at - game::floorDiv(at + cellPixels, period) * period; p < extent; p += period) found.push_back(p);
  return found;
}

void corner(gfx::Graphics& g, int x, int y, int dx, int dy) {
  constexpr int arm = 6;
  for (int t = 0; t < 2; ++t) {
    g.drawLine(x, y + dy * t, x + dx * (arm - 1), y + dy * t);
    g.drawLine(x + dx * t, y, x + dx * t, y + dy * (arm - 1));
  }
}

void brackets(gfx::Graphics& g, int x, int y, int inset) {
  const int near = inset, far = cellPixels - 1 - inset;
  corner(g, x + near, y + near, 1, 1);
  corner(g, x + far, y + near, -1, 1);
  corner(g, x + near, y + far, 1, -1);
  corner(g, x + far, y + far, -1, -1);
}

}  // namespace

std::vector<CanvasPoint> cellOnCanvas(const DrawContext& dc, const game::minesweeperindex& game, int ox, int oy,
                                      CellSpot cell) {
  const bool wrap = game.gamemode == game::modeClassicWrap;
  const int periodX = wrap ? cellPixels * game.totalwidth : 0, periodY = wrap ? cellPixels * game.totalheight : 0;
  const std::vector<int> xs = copiesOnAxis(screenOrigin(ox) + cellPixels * cell.x, periodX, dc.g.width());
  const std::vector<int> ys = copiesOnAxis(screenOrigin(oy) + cellPixels * cell.y, periodY, dc.g.height());
  std::vector<CanvasPoint> points;
  for (int y : ys)
    for (int x : xs) points.push_back({x, y});
  return points;
}

void drawHintMark(DrawContext& dc, const game::minesweeperindex& game, int ox, int oy, CellSpot cell) {
  gfx::Graphics& g = dc.g;
  g.setBlend(gfx::Blend::Mask);
  g.setAlpha(1.0f);
  for (const CanvasPoint& at : cellOnCanvas(dc, game, ox, oy, cell)) {
    g.setColor(0, 0, 0);
    brackets(g, at.x, at.y, 0);
    g.setColor(255, 255, 255);
    brackets(g, at.x, at.y, 1);
  }
}

}  // namespace render
