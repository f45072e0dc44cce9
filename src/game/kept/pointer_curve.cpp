/*
 * Places the pointer between two kept samples on a cubic Hermite curve, one per axis, in time,
 * with end speeds taken from the slopes to the neighbouring samples. AxisStretch works out the two
 * speeds once and can then be read at any time. axisOnCurve and placeOnCurve build one stretch per
 * call, and placeOnCurve does so once for x and once for y. pointerEvery walks consecutive samples
 * and fills each gap with places every stepMs.
 */
#include "game/kept/pointer_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

double slope(int32_t from, int32_t to, int64_t fromTime, int64_t toTime) {
  return toTime > fromTime ? (static_cast<double>(to) - from) / static_cast<double>(toTime - fromTime) : 0.0;
}

// The pointer's speed through a sample, from the slopes on either side
// (Fritsch and Butland): none where it turns or rests, so the curve never
// overshoots.
double speedThrough(double left, int64_t leftSpan, double right, int64_t rightSpan) {
  // Slopes of opposite sign, or a zero slope, mean the pointer turns or rests here, so its speed
  // is zero.
  if (left * right <= 0) return 0;
  const double toLeft = 2.0 * static_cast<double>(rightSpan) + static_cast<double>(leftSpan);
  const double toRight = static_cast<double>(rightSpan) + 2.0 * static_cast<double>(leftSpan);
  // A weighted harmonic mean of the two slopes, weighted by the span lengths: with equal spans and
  // slopes 1 and 3 it gives 6 / (3 + 1) = 1.5.
  return (toLeft + toRight) / (toLeft / left + toRight / right);
}

}  // namespace

AxisStretch::AxisStretch(const AxisPoint* before, const AxisPoint& from, const AxisPoint& to, const AxisPoint* after)
    : from_(from), to_(to), span_(to.time - from.time) {
  // A zero or backward span leaves both speeds at 0, and at() then returns the start value.
  if (span_ <= 0) return;
  const double middle = slope(from.value, to.value, from.time, to.time);
  // At either end of the path, the speed is simply this stretch's slope.
  start_ = before ? speedThrough(slope(before->value, from.value, before->time, from.time), from.time - before->time,
                                 middle, span_)
                  : middle;
  end_ = after ? speedThrough(middle, span_, slope(to.value, after->value, to.time, after->time), after->time - to.time)
               : middle;
}

int32_t AxisStretch::at(int64_t time) const {
  if (span_ <= 0) return from_.value;
  // Times outside the stretch are clamped to its ends.
  const double s = std::clamp(static_cast<double>(time - from_.time) / static_cast<double>(span_), 0.0, 1.0);
  const double s2 = s * s, s3 = s2 * s;
  const double length = static_cast<double>(span_);
  // Hermite basis: the speeds are per millisecond, so they are scaled by the span to become
  // tangents per unit of s.
  const double at = (2 * s3 - 3 * s2 + 1) * from_.value + (s3 - 2 * s2 + s) * length * start_ +
                    (3 * s2 - 2 * s3) * to_.value + (s3 - s2) * length * end_;
  return static_cast<int32_t>(std::clamp<double>(std::round(at), std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
}

int32_t axisOnCurve(const AxisPoint* before, const AxisPoint& from, const AxisPoint& to, const AxisPoint* after,
                    int64_t time) {
  return AxisStretch(before, from, to, after).at(time);
}

CurvePlace placeOnCurve(const CurvePoint* before, const CurvePoint& from, const CurvePoint& to,
                        const CurvePoint* after, int64_t time) {
  const auto axis = [&](int32_t CurvePoint::*of) {
    const AxisPoint b = before ? AxisPoint{before->time, before->*of} : AxisPoint{};
    const AxisPoint a = after ? AxisPoint{after->time, after->*of} : AxisPoint{};
    return axisOnCurve(before ? &b : nullptr, {from.time, from.*of}, {to.time, to.*of}, after ? &a : nullptr, time);
  };
  return {axis(&CurvePoint::x), axis(&CurvePoint::y)};
}

std::vector<PointerSample> pointerEvery(const std::vector<PointerSample>& path, uint32_t stepMs) {
  std::vector<PointerSample> filled;
  filled.reserve(path.size());
  const auto point = [&](size_t i) { return CurvePoint{path[i].time, path[i].x, path[i].y}; };
  for (size_t i = 0; i < path.size(); ++i) {
    filled.push_back(path[i]);
    if (i + 1 == path.size()) break;
    // At the ends of the path the neighbour is passed as null, so the point built from i or i + 1
    // is not read.
    const bool first = i == 0, last = i + 2 == path.size();
    const CurvePoint before = point(first ? i : i - 1), from = point(i), to = point(i + 1);
    const CurvePoint after = point(last ? i + 1 : i + 2);
    for (int64_t time = from.time + stepMs; time < to.time; time += stepMs) {
      const CurvePlace place = placeOnCurve(first ? nullptr : &before, from, to, last ? nullptr : &after, time);
      // Only places that differ from the last pushed sample are added, so a resting pointer adds
      // nothing.
      if (place.x == filled.back().x && place.y == filled.back().y) continue;
      filled.push_back({static_cast<uint32_t>(time), place.x, place.y, PointerEvent::Move});
    }
  }
  return filled;
}

}  // namespace game
