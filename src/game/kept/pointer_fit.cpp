#include "game/kept/pointer_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "game/kept/history_format_pointer.h"
#include "game/kept/history_format_track_stroke.h"
#include "game/kept/pointer_curve.h"

namespace game {
namespace {

constexpr int64_t tolerance = 1;
// A stroke needing more points than this keeps its recorded samples.
constexpr size_t mostPoints = 6;
// A longer stroke (some seconds of a pointer never at rest) needs many points
// anyway, and would take long to fit: it keeps its recorded samples.
constexpr size_t longestFitted = 400;
// How far either side of the expected rest (ms) a stroke may come to rest.
constexpr int64_t restSearch = 12;
// A point off the curve by no more than this is worth moving its neighbours for.
constexpr int64_t repairable = 4;
constexpr int repairSweeps = 2;
constexpr int64_t repairedRests = 3;

// How far a point is moved towards where the coder expects it, a pixel at a time.
constexpr int pullSteps = 6;
// Rough costs in bits, to weigh a point against an unexpected rest.
constexpr double pointBits = 7;
// Rounds of letting strokes keep their samples where fitted neighbours bend
// their curve, before every stroke does.
constexpr int neighbourRounds = 3;

using Axis = int32_t PointerSample::*;
constexpr Axis axes[] = {&PointerSample::x, &PointerSample::y};

bool isAnchor(const std::vector<PointerSample>& path, size_t i) {
  return i == 0 || i + 1 == path.size() || path[i].event != PointerEvent::Move;
}

bool nearPlace(const PointerSample& sample, const PointerSample& place) {
  return std::llabs(int64_t{sample.x} - place.x) <= tolerance && std::llabs(int64_t{sample.y} - place.y) <= tolerance;
}

bool fitsInt32(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

double restBits(int64_t miss) { return miss == 0 ? 0.2 : 3 + 2 * std::log2(static_cast<double>(std::llabs(miss))); }

// The points between two buttons: the anchors `from` and `to` of the
// recorded path, the kept point before `from` already chosen.
class StrokeFit {
 public:
  StrokeFit(const std::vector<PointerSample>& path, size_t from, size_t to, std::optional<PointerSample> before,
            const RestPredictor& rest)
      : path_(path), from_(from), to_(to), before_(before), rest_(rest) {}

  // None when no few points hold the stroke.
  std::optional<std::vector<PointerSample>> fit() const {
    if (to_ - from_ > longestFitted || !steadyTimes()) return std::nullopt;
    if (to_ - from_ < 2 || holds()) return std::vector<PointerSample>{};
    const PointerSample& end = path_[to_];
    if (!nearPlace(path_[to_ - 1], end)) return std::nullopt;
    size_t rest = to_ - 1;
    while (rest > from_ + 1 && nearPlace(path_[rest - 1], end)) --rest;
    const int64_t lo = (rest > from_ + 1 ? path_[rest - 1].time : path_[from_].time) + 1;
    const int64_t hi = int64_t{end.time} - 1;
    if (lo > hi) return std::nullopt;
    const int64_t expected = rest_.restTime(path_[from_].time, end.time);
    const int64_t centre = std::clamp(expected, lo, hi);
    std::optional<std::vector<PointerSample>> best;
    double bestBits = std::numeric_limits<double>::infinity();
    for (size_t count = 1; count <= mostPoints && pointBits * static_cast<double>(count - 1) < bestBits; ++count) {
      for (int64_t step = 0; step <= 2 * restSearch; ++step) {
        const int64_t restAt = centre + (step % 2 == 0 ? -step / 2 : (step + 1) / 2);
        if (restAt < lo || restAt > hi) continue;
        std::vector<PointerSample> points = pointsAt(count, restAt);
        // Only the rests nearest the expected one are worth moving knots for.
        if (points.empty() || !fitAxes(points, step < repairedRests ? repairSweeps : 0)) continue;
        const double bits = pointBits * static_cast<double>(count - 1) + restBits(restAt - expected);
        if (bits < bestBits) {
          bestBits = bits;
          best = std::move(points);
        }
        break;
      }
    }
    return best;
  }

 private:
  bool steadyTimes() const {
    for (size_t i = from_; i < to_; ++i) {
      if (path_[i + 1].time <= path_[i].time) return false;
    }
    return true;
  }

  // `count` points, the last at rest at the button at `restAt`, the others
  // at the times the coder expects; none when they would not fit in time.
  std::vector<PointerSample> pointsAt(size_t count, int64_t restAt) const {
    std::vector<PointerSample> points(count);
    int64_t previous = path_[from_].time;
    for (size_t j = 0; j + 1 < count; ++j) {
      const int64_t time = strokeTime(path_[from_].time, restAt, j + 1, count);
      if (time <= previous) return {};
      points[j] = {static_cast<uint32_t>(time), 0, 0, PointerEvent::Move};
      previous = time;
    }
    if (restAt <= previous) return {};
    points.back() = {static_cast<uint32_t>(restAt), path_[to_].x, path_[to_].y, PointerEvent::Move};
    return points;
  }

  bool fitAxes(std::vector<PointerSample>& points, int sweeps) const {
    for (const Axis axis : axes) {
      std::vector<AxisPoint> knots = knotsOf(points, axis);
      if (!fitAxis(knots, axis, sweeps)) return false;
      for (size_t j = 0; j + 1 < points.size(); ++j) points[j].*axis = knots[j + 1].value;
    }
    return true;
  }

  // Whether the stroke holds with no point between its buttons.
  bool holds() const {
    for (const Axis axis : axes) {
      if (!holds(knotsOf({}, axis), axis)) return false;
    }
    return true;
  }

  // The anchors and the points along one axis; the points between the ends
  // start where the recorded pointer was at their time.
  std::vector<AxisPoint> knotsOf(const std::vector<PointerSample>& points, Axis axis) const {
    std::vector<AxisPoint> knots{{path_[from_].time, path_[from_].*axis}};
    size_t at = from_;
    for (size_t j = 0; j < points.size(); ++j) {
      const int64_t time = points[j].time;
      while (at + 1 < to_ && path_[at + 1].time <= time) ++at;
      const bool last = j + 1 == points.size();
      knots.push_back({time, last ? points[j].*axis : recordedAt(at, axis, time)});
    }
    knots.push_back({path_[to_].time, path_[to_].*axis});
    return knots;
  }

  int32_t recordedAt(size_t at, Axis axis, int64_t time) const {
    const PointerSample& a = path_[at];
    const PointerSample& b = path_[at + 1];
    const double share = static_cast<double>(time - a.time) / static_cast<double>(b.time - a.time);
    return static_cast<int32_t>(std::lround(a.*axis + share * (static_cast<double>(b.*axis) - a.*axis)));
  }

  // The largest distance of a recorded sample from the curve, as a replay
  // finds the stretch of each: the last knot at or before its time.
  std::optional<AxisPoint> beforeOn(Axis axis) const {
    return before_ ? std::optional<AxisPoint>(AxisPoint{before_->time, (*before_).*axis}) : std::nullopt;
  }

  // How far the samples are off the curve: the furthest, and all beyond a
  // pixel together (which a small move of one knot can lessen where the
  // furthest stays). Stops at the first sample further off than `enough`.
  struct Miss {
    int64_t worst = 0, beyond = 0;
  };
  Miss miss(const std::vector<AxisPoint>& knots, Axis axis, int64_t enough) const {
    const std::optional<AxisPoint> before = beforeOn(axis);
    const std::optional<AxisPoint> after = to_ + 1 < path_.size()
                                               ? std::optional<AxisPoint>(AxisPoint{path_[to_ + 1].time, path_[to_ + 1].*axis})
                                               : std::nullopt;
    const auto stretch = [&](size_t k) {
      const AxisPoint* previous = k > 0 ? &knots[k - 1] : (before ? &*before : nullptr);
      const AxisPoint* next = k + 2 < knots.size() ? &knots[k + 2] : (after ? &*after : nullptr);
      return AxisStretch(previous, knots[k], knots[k + 1], next);
    };
    Miss miss;
    size_t k = 0;
    AxisStretch shown = stretch(k);
    for (size_t i = from_ + 1; i < to_; ++i) {
      const int64_t time = path_[i].time;
      if (k + 2 < knots.size() && knots[k + 1].time <= time) {
        while (k + 2 < knots.size() && knots[k + 1].time <= time) ++k;
        shown = stretch(k);
      }
      const int64_t off = std::llabs(int64_t{path_[i].*axis} - shown.at(time));
      miss.worst = std::max(miss.worst, off);
      miss.beyond += std::max<int64_t>(0, off - tolerance);
      if (miss.worst > enough) break;
    }
    return miss;
  }

  bool holds(const std::vector<AxisPoint>& knots, Axis axis) const {
    return miss(knots, axis, tolerance).worst <= tolerance;
  }

  // Moves the free knots (all but the ends and the rest) until the curve
  // holds every sample, then each nearer where the coder expects it.
  bool fitAxis(std::vector<AxisPoint>& knots, Axis axis, int sweeps) const {
    const size_t rest = knots.size() - 2;
    Miss off = miss(knots, axis, repairable);
    if (off.worst > repairable) return false;
    for (int sweep = 0; sweep < sweeps && off.beyond > 0; ++sweep) {
      for (size_t j = 1; j < rest; ++j) {
        const int32_t held = knots[j].value;
        for (const int64_t nudge : {-2, -1, 1, 2}) {
          if (!fitsInt32(held + nudge)) continue;
          knots[j].value = static_cast<int32_t>(held + nudge);
          const Miss now = miss(knots, axis, std::numeric_limits<int64_t>::max());
          if (now.beyond < off.beyond) {
            off = now;
            break;
          }
          knots[j].value = held;
        }
      }
    }
    if (off.beyond > 0) return false;
    const std::optional<AxisPoint> before = beforeOn(axis);
    for (size_t j = 1; j < rest; ++j) {
      const AxisPoint* previous = j >= 2 ? &knots[j - 2] : (before ? &*before : nullptr);
      const int32_t expected = axisOnCurve(previous, knots[j - 1], knots[rest], &knots[rest + 1], knots[j].time);
      pull(knots, j, expected, axis);
    }
    return true;
  }

  // Knot `j` as near `expected` as the curve allows.
  void pull(std::vector<AxisPoint>& knots, size_t j, int32_t expected, Axis axis) const {
    const int32_t held = knots[j].value;
    if (held == expected) return;
    knots[j].value = expected;
    if (holds(knots, axis)) return;
    knots[j].value = held;
    const int32_t toward = expected > held ? 1 : -1;
    for (int step = 0; step < pullSteps && knots[j].value != expected; ++step) {
      knots[j].value += toward;
      if (!holds(knots, axis)) {
        knots[j].value -= toward;
        return;
      }
    }
  }

  const std::vector<PointerSample>& path_;
  size_t from_, to_;
  std::optional<PointerSample> before_;
  const RestPredictor& rest_;
};

// The recorded samples of the stroke from anchor `from` to `to` that the
// written path of version 4 kept.
void appendKept(const std::vector<PointerSample>& path, const std::vector<bool>& kept, size_t from, size_t to,
                std::vector<PointerSample>& out) {
  for (size_t i = from + 1; i < to; ++i) {
    if (kept[i]) out.push_back(path[i]);
  }
}

std::vector<PointerSample> build(const std::vector<PointerSample>& path, const std::vector<size_t>& anchors,
                                 const std::vector<bool>& kept, const std::vector<bool>& recorded) {
  std::vector<PointerSample> out{path[anchors.front()]};
  RestPredictor rest;
  for (size_t s = 0; s + 1 < anchors.size(); ++s) {
    const size_t from = anchors[s], to = anchors[s + 1];
    const size_t start = out.size();
    const std::optional<PointerSample> before = out.size() >= 2 ? std::optional(out[out.size() - 2]) : std::nullopt;
    std::optional<std::vector<PointerSample>> points;
    if (!recorded[s]) points = StrokeFit(path, from, to, before, rest).fit();
    if (points) {
      out.insert(out.end(), points->begin(), points->end());
    } else {
      appendKept(path, kept, from, to, out);
    }
    if (out.size() > start) rest.learn(path[from].time, out.back().time, path[to].time);
    out.push_back(path[to]);
  }
  return out;
}

// The strokes (by their first anchor's place in `anchors`) where a replay
// of `kept` shows the pointer more than a pixel from where it was recorded.
std::vector<size_t> strokesOff(const std::vector<PointerSample>& path, const std::vector<size_t>& anchors,
                               const std::vector<PointerSample>& kept) {
  std::vector<uint32_t> times;
  times.reserve(kept.size());
  for (const PointerSample& point : kept) times.push_back(point.time);
  const auto pointOf = [&](size_t i) { return CurvePoint{kept[i].time, kept[i].x, kept[i].y}; };
  std::vector<size_t> off;
  for (size_t i = 0; i < path.size(); ++i) {
    const auto after = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), path[i].time) - times.begin());
    if (after == 0) continue;
    CurvePlace shown{kept[after - 1].x, kept[after - 1].y};
    if (after < kept.size()) {
      const CurvePoint before = pointOf(after >= 2 ? after - 2 : 0), next = pointOf(after + 1 < kept.size() ? after + 1 : after);
      shown = placeOnCurve(after >= 2 ? &before : nullptr, pointOf(after - 1), pointOf(after),
                           after + 1 < kept.size() ? &next : nullptr, path[i].time);
    }
    if (std::llabs(int64_t{shown.x} - path[i].x) <= tolerance && std::llabs(int64_t{shown.y} - path[i].y) <= tolerance) {
      continue;
    }
    const auto stroke = static_cast<size_t>(std::upper_bound(anchors.begin(), anchors.end(), i) - anchors.begin());
    if (stroke >= 1 && stroke < anchors.size()) off.push_back(stroke - 1);
    if (stroke >= 2) off.push_back(stroke - 2);
  }
  return off;
}

}  // namespace

std::vector<PointerSample> fittedPath(const std::vector<PointerSample>& path) {
  const auto later = [](const PointerSample& a, const PointerSample& b) { return a.time < b.time; };
  if (path.size() < 3 || !std::is_sorted(path.begin(), path.end(), later)) return keptSamples(path);
  std::vector<size_t> anchors;
  for (size_t i = 0; i < path.size(); ++i) {
    if (isAnchor(path, i)) anchors.push_back(i);
  }
  const std::vector<bool> kept = samplesKept(path);
  // A stroke whose points bend a neighbour's curve out of reach keeps its
  // recorded samples; the last resort keeps them all.
  std::vector<bool> recorded(anchors.size(), false);
  for (int round = 0; round <= neighbourRounds; ++round) {
    std::vector<PointerSample> out = build(path, anchors, kept, recorded);
    const std::vector<size_t> off = strokesOff(path, anchors, out);
    if (off.empty()) return out;
    bool changed = false;
    for (const size_t stroke : off) {
      changed = changed || !recorded[stroke];
      recorded[stroke] = true;
    }
    if (!changed) break;
  }
  return keptSamples(path);
}

}  // namespace game
