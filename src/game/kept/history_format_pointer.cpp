#include "game/kept/history_format_pointer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "game/kept/pointer_curve.h"

namespace game {
namespace {

CurvePoint pointOf(const PointerSample& sample) { return {sample.time, sample.x, sample.y}; }

// Which samples the path keeps: the first and the last, every button event,
// and in between the fewest points that bring every other sample within a
// pixel of the curve through the kept ones, at its own time (Douglas-Peucker
// on that curve). A point kept bends the curve from the kept points on
// either side, so their stretches are measured again.
class KeptPoints {
 public:
  explicit KeptPoints(const std::vector<PointerSample>& path)
      : path_(path), kept_(path.size(), false), previous_(path.size()), next_(path.size()) {
    if (path.empty()) return;
    for (size_t i = 0; i < path.size(); ++i) kept_[i] = i == 0 || i + 1 == path.size() || path[i].event != PointerEvent::Move;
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
  }

  const std::vector<bool>& kept() const { return kept_; }

 private:
  void link(size_t from, size_t to) {
    next_[from] = to;
    previous_[to] = from;
  }

  // The stretch from kept point `from` to the next: its worst sample kept
  // when it is more than a pixel off the curve.
  void measure(size_t from) {
    const size_t to = next_[from];
    if (to <= from + 1) return;
    const CurvePoint a = pointOf(path_[from]), b = pointOf(path_[to]);
    const bool first = from == 0, last = to + 1 == path_.size();
    const CurvePoint before = first ? a : pointOf(path_[previous_[from]]);
    const CurvePoint after = last ? b : pointOf(path_[next_[to]]);
    int64_t worst = 1;
    size_t worstAt = from;
    for (size_t i = from + 1; i < to; ++i) {
      const CurvePlace place = placeOnCurve(first ? nullptr : &before, a, b, last ? nullptr : &after, path_[i].time);
      const int64_t off = std::max(std::llabs(int64_t{path_[i].x} - place.x), std::llabs(int64_t{path_[i].y} - place.y));
      if (off > worst) {
        worst = off;
        worstAt = i;
      }
    }
    if (worstAt == from) return;
    kept_[worstAt] = true;
    link(worstAt, to);
    link(from, worstAt);
    stretches_.insert(stretches_.end(), {from, worstAt});
    if (!first) stretches_.push_back(previous_[from]);
    if (!last) stretches_.push_back(to);
  }

  const std::vector<PointerSample>& path_;
  std::vector<bool> kept_;
  std::vector<size_t> previous_, next_;  // of each kept point, the kept points on either side
  std::vector<size_t> stretches_;        // kept points whose stretch to the next is to be measured
};

// When a sample is expected: a move is at the time of the button event that
// made it, so a button event is expected at the first move not before the
// sample ahead of it; anything else when that sample was.
class ExpectedTimes {
 public:
  explicit ExpectedTimes(const std::vector<Move>& moves) : moves_(moves) {}

  int64_t next(const PointerSample& sample) {
    if (sample.event == PointerEvent::Move) return previous_;
    while (move_ < moves_.size() && moves_[move_].time < previous_) ++move_;
    return move_ < moves_.size() ? moves_[move_].time : previous_;
  }
  void was(uint32_t time) { previous_ = time; }

 private:
  const std::vector<Move>& moves_;
  size_t move_ = 0;
  int64_t previous_ = 0;
};

// The columns of the kept samples past the buttons: each time less the time
// expected, then x and y less the previous sample's.
void writePlaces(ByteWriter& out, const std::vector<PointerSample>& kept, const std::vector<Move>& moves) {
  ExpectedTimes expected(moves);
  for (const PointerSample& sample : kept) {
    out.zigzag(int64_t{sample.time} - expected.next(sample));
    expected.was(sample.time);
  }
  int64_t last = 0;
  for (const PointerSample& sample : kept) out.zigzag(int64_t{sample.x} - std::exchange(last, sample.x));
  last = 0;
  for (const PointerSample& sample : kept) out.zigzag(int64_t{sample.y} - std::exchange(last, sample.y));
}

bool readTimes(ByteReader& in, std::vector<PointerSample>& path, const std::vector<Move>& moves) {
  ExpectedTimes expected(moves);
  for (PointerSample& sample : path) {
    const int64_t step = in.zigzag();
    if (in.failed() || step < -(int64_t{1} << 33) || step > int64_t{1} << 33) return false;
    const int64_t time = expected.next(sample) + step;
    if (time < 0 || time > std::numeric_limits<uint32_t>::max()) return false;
    sample.time = static_cast<uint32_t>(time);
    expected.was(sample.time);
  }
  return true;
}

bool readAxis(ByteReader& in, std::vector<PointerSample>& path, int32_t PointerSample::*axis) {
  int64_t value = 0;
  for (PointerSample& sample : path) {
    const int64_t step = in.zigzag();
    if (in.failed() || step < -(int64_t{1} << 33) || step > int64_t{1} << 33) return false;
    value += step;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
    sample.*axis = static_cast<int32_t>(value);
  }
  return true;
}

}  // namespace

void writeButtons(ByteWriter& out, const std::vector<PointerSample>& path) {
  size_t count = 0;
  for (const PointerSample& sample : path) count += sample.event != PointerEvent::Move ? 1 : 0;
  out.varint(count);
  int64_t previous = -1;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i].event == PointerEvent::Move) continue;
    out.varint(static_cast<uint64_t>(static_cast<int64_t>(i) - std::exchange(previous, static_cast<int64_t>(i))));
    out.u8(static_cast<uint8_t>(path[i].event));
  }
}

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

std::vector<PointerSample> keptSamples(const std::vector<PointerSample>& path) {
  const std::vector<bool> kept = KeptPoints(path).kept();
  std::vector<PointerSample> samples;
  for (size_t i = 0; i < path.size(); ++i) {
    if (kept[i]) samples.push_back(path[i]);
  }
  return samples;
}

// A path longer than a reader takes keeps its first part: the moves are
// the game, the pointer only shows it.
void writePointerPath(ByteWriter& out, const std::vector<PointerSample>& path, const std::vector<Move>& moves) {
  const std::vector<PointerSample> kept =
      path.size() <= largestPointerPath
          ? keptSamples(path)
          : keptSamples(std::vector<PointerSample>(path.begin(), path.begin() + largestPointerPath));
  out.varint(kept.size());
  if (kept.empty()) return;
  writeButtons(out, kept);
  writePlaces(out, kept, moves);
}

bool readPointerPath(ByteReader& in, std::vector<PointerSample>& path, const std::vector<Move>& moves) {
  const uint64_t count = in.varint();
  // Each sample takes a byte or more in each of its three columns.
  if (in.failed() || count > largestPointerPath || count > in.left() / 3) return false;
  path.assign(static_cast<size_t>(count), PointerSample{});
  if (count == 0) return true;
  return readButtons(in, path) && readTimes(in, path, moves) && readAxis(in, path, &PointerSample::x) &&
         readAxis(in, path, &PointerSample::y);
}

}  // namespace game
