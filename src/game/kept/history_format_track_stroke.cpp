/*
 * Tracks the pace of strokes as a share out of 1024 and spaces a stroke's points in time along an
 * eased curve.
 */
#include "game/kept/history_format_track_stroke.h"

#include <cmath>

namespace game {

int64_t RestPredictor::restTime(int64_t from, int64_t to) const { return from + (to - from) * share_ / whole; }

void RestPredictor::learn(int64_t from, int64_t rest, int64_t to) {
  if (to <= from || rest < from || rest > to) return;
  const int64_t share = (rest - from) * whole / (to - from);
  // Moves a quarter of the way toward each new share: from 512, a rest at share 768 gives 512 + 64
  // = 576.
  share_ += (share - share_) / 4;
}

int64_t strokeTime(int64_t start, int64_t rest, size_t j, size_t count) {
  // Plain arithmetic in doubles rounds alike on every machine.
  const double along = static_cast<double>(j) / static_cast<double>(count);
  const double share = (along + along * along * (3 - 2 * along)) / 2;
  return start + static_cast<int64_t>(std::floor(static_cast<double>(rest - start) * share + 0.5));
}

}  // namespace game
