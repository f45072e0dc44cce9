#include "game/kept/history_format_pointer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace game {
namespace {

// Which samples the path keeps: the first and the last, every button event,
// and in between the fewest points that bring every other sample within a
// pixel of the line through its neighbours (Douglas-Peucker, measured at
// each sample's own time).
std::vector<bool> keptPoints(const std::vector<PointerSample>& path) {
  std::vector<bool> kept(path.size(), false);
  if (path.empty()) return kept;
  kept.front() = kept.back() = true;
  for (size_t i = 0; i < path.size(); ++i) kept[i] = kept[i] || path[i].event != PointerEvent::Move;
  std::vector<std::pair<size_t, size_t>> spans;
  for (size_t from = 0, to = 1; to < path.size(); ++to) {
    if (!kept[to]) continue;
    spans.emplace_back(from, to);
    from = to;
  }
  while (!spans.empty()) {
    const auto [from, to] = spans.back();
    spans.pop_back();
    const PointerSample& a = path[from];
    const PointerSample& b = path[to];
    int64_t worst = 1;
    size_t worstAt = from;
    for (size_t i = from + 1; i < to; ++i) {
      const int64_t dx = std::llabs(int64_t{path[i].x} - alongLine(a.x, b.x, a.time, b.time, path[i].time));
      const int64_t dy = std::llabs(int64_t{path[i].y} - alongLine(a.y, b.y, a.time, b.time, path[i].time));
      if (std::max(dx, dy) > worst) {
        worst = std::max(dx, dy);
        worstAt = i;
      }
    }
    if (worstAt == from) continue;
    kept[worstAt] = true;
    spans.emplace_back(from, worstAt);
    spans.emplace_back(worstAt, to);
  }
  return kept;
}

void writeTimes(ByteWriter& out, const std::vector<PointerSample>& path) {
  std::vector<std::pair<uint64_t, int64_t>> runs;
  int64_t previous = 0;
  for (const PointerSample& sample : path) {
    const int64_t step = int64_t{sample.time} - std::exchange(previous, sample.time);
    if (!runs.empty() && runs.back().second == step) {
      ++runs.back().first;
    } else {
      runs.emplace_back(1, step);
    }
  }
  out.varint(runs.size());
  for (const auto& [length, step] : runs) {
    out.varint(length);
    out.zigzag(step);
  }
}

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

void writePoints(ByteWriter& out, const std::vector<PointerSample>& path, const std::vector<bool>& kept) {
  std::vector<size_t> points;
  for (size_t i = 0; i < path.size(); ++i) {
    if (kept[i]) points.push_back(i);
  }
  out.varint(points.size());
  int64_t previous = -1;
  for (const size_t i : points) {
    out.varint(static_cast<uint64_t>(static_cast<int64_t>(i) - std::exchange(previous, static_cast<int64_t>(i))));
  }
  int64_t last = 0;
  for (const size_t i : points) out.zigzag(int64_t{path[i].x} - std::exchange(last, path[i].x));
  last = 0;
  for (const size_t i : points) out.zigzag(int64_t{path[i].y} - std::exchange(last, path[i].y));
}

bool readTimes(ByteReader& in, std::vector<PointerSample>& path) {
  const uint64_t runs = in.varint();
  if (in.failed() || runs > path.size()) return false;
  size_t at = 0;
  int64_t time = 0;
  for (uint64_t run = 0; run < runs; ++run) {
    const uint64_t length = in.varint();
    const int64_t step = in.zigzag();
    if (in.failed() || length == 0 || length > path.size() - at) return false;
    if (step < -(int64_t{1} << 32) || step > int64_t{1} << 32) return false;
    const int64_t last = time + step * static_cast<int64_t>(length);
    if (std::min(time + step, last) < 0 || std::max(time + step, last) > std::numeric_limits<uint32_t>::max()) {
      return false;
    }
    for (uint64_t i = 0; i < length; ++i) {
      time += step;
      path[at++].time = static_cast<uint32_t>(time);
    }
  }
  return at == path.size();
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

bool readPoints(ByteReader& in, std::vector<PointerSample>& path, std::vector<size_t>& points) {
  const uint64_t count = in.varint();
  if (in.failed() || count > path.size() || (count < 2 && path.size() > count)) return false;
  points.resize(static_cast<size_t>(count));
  int64_t at = -1;
  for (size_t& point : points) {
    const uint64_t gap = in.varint();
    if (in.failed() || gap == 0 || gap > path.size() - static_cast<uint64_t>(at + 1)) return false;
    at += static_cast<int64_t>(gap);
    point = static_cast<size_t>(at);
  }
  if (!points.empty() && (points.front() != 0 || points.back() != path.size() - 1)) return false;
  for (const bool xAxis : {true, false}) {
    int64_t value = 0;
    for (const size_t point : points) {
      const int64_t step = in.zigzag();
      if (in.failed() || step < -(int64_t{1} << 33) || step > int64_t{1} << 33) return false;
      value += step;
      if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
      (xAxis ? path[point].x : path[point].y) = static_cast<int32_t>(value);
    }
  }
  return true;
}

// Every sample between two kept points on the line between them.
void fillBetween(std::vector<PointerSample>& path, const std::vector<size_t>& points) {
  for (size_t p = 1; p < points.size(); ++p) {
    const PointerSample& a = path[points[p - 1]];
    const PointerSample& b = path[points[p]];
    for (size_t i = points[p - 1] + 1; i < points[p]; ++i) {
      path[i].x = alongLine(a.x, b.x, a.time, b.time, path[i].time);
      path[i].y = alongLine(a.y, b.y, a.time, b.time, path[i].time);
    }
  }
}

}  // namespace

int32_t alongLine(int32_t from, int32_t to, int64_t fromTime, int64_t toTime, int64_t time) {
  if (toTime <= fromTime) return from;
  const double part = static_cast<double>(time - fromTime) / static_cast<double>(toTime - fromTime);
  const double at = std::round(from + (static_cast<double>(to) - from) * part);
  return static_cast<int32_t>(std::clamp<double>(at, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
}

// A path longer than a reader takes keeps its first part: the moves are
// the game, the pointer only shows it.
void writePointerPath(ByteWriter& out, const std::vector<PointerSample>& whole) {
  const std::vector<PointerSample> cut(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(std::min(
                                                                         whole.size(), largestPointerPath)));
  const std::vector<PointerSample>& path = whole.size() > largestPointerPath ? cut : whole;
  out.varint(path.size());
  if (path.empty()) return;
  writeTimes(out, path);
  writeButtons(out, path);
  writePoints(out, path, keptPoints(path));
}

bool readPointerPath(ByteReader& in, std::vector<PointerSample>& path) {
  const uint64_t count = in.varint();
  // Every sample is at least in a run or a point, so a path cannot be much
  // longer than its bytes allow... except runs: hence the hard limit too.
  if (in.failed() || count > largestPointerPath) return false;
  path.assign(static_cast<size_t>(count), PointerSample{});
  if (count == 0) return true;
  std::vector<size_t> points;
  if (!readTimes(in, path) || !readButtons(in, path) || !readPoints(in, path, points)) return false;
  fillBetween(path, points);
  return true;
}

}  // namespace game
