#include "app/shell_state.h"

#include <algorithm>

namespace app {

ClassicBoard limitClassicBoard(int32_t width, int32_t height, int32_t mines, int32_t wrap) {
  constexpr int32_t minSide = 5, maxSide = 200, maxMines = 9999;
  const int32_t limitedWidth = std::max(std::min(width, maxSide), minSide);
  const int32_t limitedHeight = std::max(std::min(height, maxSide), minSide);
  // At most one mine per cell of a board one smaller each way, so the first click always has room.
  const int32_t mineLimit = std::min((limitedWidth - 1) * (limitedHeight - 1), maxMines);
  const int32_t limitedMines = std::max(std::min(mines, mineLimit), 0);
  return {limitedWidth, limitedHeight, limitedMines, wrap != 0 ? 1 : 0};
}

}  // namespace app
