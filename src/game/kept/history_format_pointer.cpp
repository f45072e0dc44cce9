#include "game/kept/history_format_pointer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "game/kept/pointer_curve.h"
#include "game/kept/pointer_fit.h"

namespace game {
namespace {

CurvePoint pointOf(const PointerSample& sample) { return {sample.time, sample.x, sample.y}; }

// Which samples the path keeps: the first and the last, every button event,
// where the pointer came to rest before each button, and in between the
// fewest points that bring every other sample within a pixel of the curve
// through the kept ones, at its own time: Douglas-Peucker on that curve (a
// point kept bends the curve from the kept points on either side, so their
// stretches are measured again), then every point the others make needless
// let go.
class KeptPoints {
 public:
  explicit KeptPoints(const std::vector<PointerSample>& path)
      : path_(path), kept_(path.size(), false), previous_(path.size()), next_(path.size()) {
    if (path.empty()) return;
    keepEnds();
    size_t last = 0;
    for (size_t i = 1; i < path.size(); ++i) {
      if (!kept_[i]) continue;
      link(last, i);
      stretches_.push_back(last);
      last = i;
    }
    while (!stretches_.empty()) {
      const size_t from = stretches_.back();
      stretches_.pop_back();
      measure(from);
    }
    for (int round = 0; round < pruneRounds && prune(); ++round) {
    }
  }

  const std::vector<bool>& kept() const { return kept_; }

 private:
  static constexpr int pruneRounds = 4;

  bool fixed(size_t i) const { return i == 0 || i + 1 == path_.size() || path_[i].event != PointerEvent::Move; }

  // The ends, the buttons, and the first sample of the rest before each
  // button: the curve then eases into the rest as a hand does.
  void keepEnds() {
    for (size_t i = 0; i < path_.size(); ++i) {
      if (!fixed(i)) continue;
      kept_[i] = true;
      if (path_[i].event == PointerEvent::Move) continue;
      size_t rest = i;
      while (rest > 0 && !fixed(rest - 1) && path_[rest - 1].x == path_[i].x && path_[rest - 1].y == path_[i].y) --rest;
      kept_[rest] = true;
    }
  }

  void link(size_t from, size_t to) {
    next_[from] = to;
    previous_[to] = from;
  }

  // The sample between kept point `from` and the next that is furthest off
  // the curve, if any is more than a pixel off.
  std::optional<size_t> worstOff(size_t from) const {
    const size_t to = next_[from];
    const CurvePoint a = pointOf(path_[from]), b = pointOf(path_[to]);
    const bool first = from == 0, last = to + 1 == path_.size();
    const CurvePoint before = first ? a : pointOf(path_[previous_[from]]);
    const CurvePoint after = last ? b : pointOf(path_[next_[to]]);
    int64_t worst = 1;
    std::optional<size_t> worstAt;
    for (size_t i = from + 1; i < to; ++i) {
      const CurvePlace place = placeOnCurve(first ? nullptr : &before, a, b, last ? nullptr : &after, path_[i].time);
      const int64_t off = std::max(std::llabs(int64_t{path_[i].x} - place.x), std::llabs(int64_t{path_[i].y} - place.y));
      if (off > worst) {
        worst = off;
        worstAt = i;
      }
    }
    return worstAt;
  }

  // The stretch from kept point `from` to the next: its worst sample kept
  // when it is more than a pixel off the curve.
  void measure(size_t from) {
    const size_t to = next_[from];
    const std::optional<size_t> worst = worstOff(from);
    if (!worst) return;
    kept_[*worst] = true;
    link(*worst, to);
    link(from, *worst);
    stretches_.insert(stretches_.end(), {from, *worst});
    if (from != 0) stretches_.push_back(previous_[from]);
    if (to + 1 != path_.size()) stretches_.push_back(to);
  }

  // Lets go of every kept pointer move the curve does without: the points
  // kept first were chosen before the later ones that may make them
  // needless. Whether anything was let go.
  bool prune() {
    bool pruned = false;
    for (size_t at = next_[0]; at + 1 < path_.size();) {
      const size_t following = next_[at];
      if (!fixed(at) && needless(at)) {
        kept_[at] = false;
        link(previous_[at], following);
        pruned = true;
      }
      at = following;
    }
    return pruned;
  }

  // Whether every sample stays within a pixel without kept point `at`: the
  // stretches whose curve it bends are measured without it.
  bool needless(size_t at) {
    const size_t from = previous_[at], to = next_[at];
    link(from, to);
    bool fits = !worstOff(from) && (from == 0 || !worstOff(previous_[from])) && (to + 1 == path_.size() || !worstOff(to));
    if (!fits) {
      link(from, at);
      link(at, to);
    }
    return fits;
  }

  const std::vector<PointerSample>& path_;
  std::vector<bool> kept_;
  std::vector<size_t> previous_, next_;  // of each kept point, the kept points on either side
  std::vector<size_t> stretches_;        // kept points whose stretch to the next is to be measured
};

}  // namespace

bool readButtons(ByteReader& in, std::vector<PointerSample>& path) {
  const uint64_t count = in.varint();
  if (in.failed() || count > path.size()) return false;
  int64_t at = -1;
  for (uint64_t i = 0; i < count; ++i) {
    const uint64_t gap = in.varint();
    const uint8_t event = in.u8();
    if (in.failed() || gap == 0 || gap > path.size() - static_cast<uint64_t>(at + 1)) return false;
    at += static_cast<int64_t>(gap);
    if (event == 0 || event > static_cast<uint8_t>(PointerEvent::MiddleUp)) return false;
    path[static_cast<size_t>(at)].event = static_cast<PointerEvent>(event);
  }
  return true;
}

std::vector<bool> samplesKept(const std::vector<PointerSample>& path) { return KeptPoints(path).kept(); }

std::vector<PointerSample> keptSamples(const std::vector<PointerSample>& path) {
  const std::vector<bool> kept = samplesKept(path);
  std::vector<PointerSample> samples;
  for (size_t i = 0; i < path.size(); ++i) {
    if (kept[i]) samples.push_back(path[i]);
  }
  return samples;
}

std::vector<PointerSample> pathToKeep(const std::vector<PointerSample>& path) {
  if (path.size() <= largestPointerPath) return fittedPath(path);
  // A path longer than a reader takes keeps its first part: the moves are
  // the game, the pointer only shows it.
  return fittedPath(std::vector<PointerSample>(path.begin(), path.begin() + largestPointerPath));
}

}  // namespace game
