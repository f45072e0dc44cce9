#include "render/board_geometry.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {
constexpr double offsetLimit = 1e9;
}

int viewOffset(double scroll) {
  if (std::isnan(scroll)) return 0;
  return static_cast<int>(std::clamp(scroll, -offsetLimit, offsetLimit));
}

int screenOrigin(int o) { return o >= 0 ? -o - 1 : -o; }

}  // namespace render
