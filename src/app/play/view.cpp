#include "app/play/view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/board/geometry.h"
#include "render/hud.h"
#include "render/hud_picture.h"

namespace app {
namespace {

constexpr std::array<double, 4> scrollSpeedTable = {2, 4, 8, 16};
// The frame time the speeds were tuned for: the single-precision value nearest to 40/3 ms.
constexpr double tunedFrameMs = 13.333333015441895;

struct Direction {
  int arrow;
  std::array<int, 2> letters;  // W A S D layout, R D F G layout
};
constexpr Direction up{gui::KeyArrowUp, {'W', 'R'}};
constexpr Direction left{gui::KeyLeft, {'A', 'D'}};
constexpr Direction down{gui::KeyArrowDown, {'S', 'F'}};
constexpr Direction right{gui::KeyRight, {'D', 'G'}};

// Loading the options file keeps values in range, but the record is a plain
// struct anyone may fill: anything unknown still means the first entry.
template <std::size_t N>
std::size_t tableIndex(int32_t option) {
  return option >= 0 && static_cast<std::size_t>(option) < N ? static_cast<std::size_t>(option) : 0;
}

bool held(const InputState& input, std::size_t layout, const Direction& direction, bool arrowsScroll) {
  return (arrowsScroll && input.keyHeld(direction.arrow)) || input.keyHeld(direction.letters[layout]);
}

// Room kept around the cursor: two cells, and at the bottom two cells above
// the HUD, whose labels stand over its digits in the corners.
constexpr double followMargin = 2.0 * game::cellPixels;
constexpr double followBottomMargin = followMargin + render::hudDigitsRise + render::hudLabelRise;
// The view covers about 63% of what is left of its way every this many ms.
constexpr double followTimeMs = 60;

// The offset nearest `scroll` that shows [low, high) within an extent, keeping
// `before` and `after` free when the extent allows.
double nearestShowing(double scroll, double low, double high, int extent, double before, double after) {
  const double least = high + after - extent, most = low - before;
  if (least > most) return (low + high - extent) / 2.0;
  return std::clamp(scroll, least, most);
}

}  // namespace

bool followCursor(render::View& view, CursorCell cell, int canvasWidth, int canvasHeight, double elapsedMs) {
  const double left = double{game::cellPixels} * cell.x, top = double{game::cellPixels} * cell.y;
  const double right = left + game::cellPixels, bottom = top + game::cellPixels;
  const double targetX = nearestShowing(view.scrollX, left, right, canvasWidth, followMargin, followMargin);
  const double targetY = nearestShowing(view.scrollY, top, bottom, canvasHeight, followMargin, followBottomMargin);
  const double part = 1.0 - std::exp(-std::max(elapsedMs, 0.0) / followTimeMs);
  view.scrollX += (targetX - view.scrollX) * part;
  view.scrollY += (targetY - view.scrollY) * part;
  view.scrollX = nearestShowing(view.scrollX, left, right, canvasWidth, 0, 0);
  view.scrollY = nearestShowing(view.scrollY, top, bottom, canvasHeight, 0, 0);
  if (std::abs(targetX - view.scrollX) < 0.5 && std::abs(targetY - view.scrollY) < 0.5) {
    view.scrollX = targetX;
    view.scrollY = targetY;
    return false;
  }
  return true;
}

void scrollView(render::View& view, const InputState& input, const settings::Options& options, double elapsedMs,
                bool arrowsScroll) {
  const double speed = scrollSpeedTable[tableIndex<scrollSpeedTable.size()>(options.scrollSpeed)];
  const double step = speed * elapsedMs / tunedFrameMs;
  const std::size_t layout = tableIndex<2>(options.rdfgKeys);
  if (held(input, layout, down, arrowsScroll)) view.scrollY += step;
  if (held(input, layout, up, arrowsScroll)) view.scrollY -= step;
  if (held(input, layout, left, arrowsScroll)) view.scrollX -= step;
  if (held(input, layout, right, arrowsScroll)) view.scrollX += step;
}

bool scrollKeyHeld(const InputState& input, const settings::Options& options, bool arrowsScroll) {
  const std::size_t layout = tableIndex<2>(options.rdfgKeys);
  for (const Direction& direction : {up, left, down, right})
    if (held(input, layout, direction, arrowsScroll)) return true;
  return false;
}

void centreView(render::View& view, const game::minesweeperindex& game, int canvasWidth, int canvasHeight) {
  const bool classic = game.gamemode >= game::modeClassic;
  const int32_t boardWidth = classic ? game.totalwidth : game.width;
  const int32_t boardHeight = classic ? game.totalheight : game.height;
  view.scrollX = -(canvasWidth / 2) + boardWidth * 8.0;
  view.scrollY = -(canvasHeight / 2) + boardHeight * 8.0;
}

}  // namespace app
