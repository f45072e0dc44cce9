/*
 * Turns scroll values into bounded integer offsets, and offsets into canvas origins.
 */
#include "render/board_geometry.h"

#include <algorithm>
#include <cmath>

#include "game/board/board_kind.h"

namespace render {

int viewOffset(double scroll) {
  // NaN becomes 0; other values are clamped to plus or minus farthestView, then truncated.
  if (std::isnan(scroll)) return 0;
  return static_cast<int>(std::clamp(scroll, -game::farthestView, game::farthestView));
}

int screenOrigin(int o) { return o >= 0 ? -o - 1 : -o; }

}  // namespace render
