#pragma once
// How the pointer moved between two kept samples of its path: along a curve
// through them that follows the samples on either side, and never goes past
// either end on any axis (a monotone cubic, per axis, in time). A hand's
// stroke eases in and out, so a few samples on such a curve hold a stroke
// that straight lines would need many for; where the pointer rested, the
// curve rests too.
#include <cstdint>
#include <vector>

#include "game/kept/game_record.h"

namespace game {

struct CurvePoint {
  int64_t time = 0;
  int32_t x = 0, y = 0;
};

struct CurvePlace {
  int32_t x = 0, y = 0;
};

// One axis of the same curve: `value` at `time`. The axes bend
// independently, so a path can be fitted one axis at a time.
struct AxisPoint {
  int64_t time = 0;
  int32_t value = 0;
};
int32_t axisOnCurve(const AxisPoint* before, const AxisPoint& from, const AxisPoint& to, const AxisPoint* after,
                    int64_t time);

// The same stretch for many times: its speeds at either end worked out once.
class AxisStretch {
 public:
  AxisStretch(const AxisPoint* before, const AxisPoint& from, const AxisPoint& to, const AxisPoint* after);
  int32_t at(int64_t time) const;

 private:
  AxisPoint from_, to_;
  int64_t span_ = 0;
  double start_ = 0, end_ = 0;
};

// Where the pointer is at `time`, from `from` to `to`; `before` and `after`
// are the samples around them, null at the ends of the path.
CurvePlace placeOnCurve(const CurvePoint* before, const CurvePoint& from, const CurvePoint& to,
                        const CurvePoint* after, int64_t time);

// The path with a move every `stepMs` on the curve between samples further
// apart, wherever the pointer is somewhere new: for the readers that hold
// the pointer still from one sample to the next.
std::vector<PointerSample> pointerEvery(const std::vector<PointerSample>& path, uint32_t stepMs);

}  // namespace game
