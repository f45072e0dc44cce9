#include "game/kept/history_format_pointer_version2.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/kept/history_format_pointer.h"

namespace game {
namespace {

// Where a pointer moving straight from `from` (at `fromTime`) to `to` (at
// `toTime`) is at `time`, rounded to the pixel.
int32_t alongLine(int32_t from, int32_t to, int64_t fromTime, int64_t toTime, int64_t time) {
  if (toTime <= fromTime) return from;
  const double part = static_cast<double>(time - fromTime) / static_cast<double>(toTime - fromTime);
  const double at = std::round(from + (static_cast<double>(to) - from) * part);
  return static_cast<int32_t>(std::clamp<double>(at, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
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

bool readPointerPathVersion2(ByteReader& in, std::vector<PointerSample>& path) {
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
