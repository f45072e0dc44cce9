/*
 * Clipping arithmetic done in 64-bit, and 128-bit for lines, so int coordinates near their limits
 * cannot overflow. clipBlit trims one axis at a time through clipAxis; clipLine finds the interval
 * of Bresenham steps lying in the clip and the stepping state at its first step, which
 * Graphics::drawLine continues from.
 */
#include "platform/gfx/clip.h"

#include <algorithm>

namespace gfx {
namespace {

// Line clipping needs products of two coordinate distances times two.
__extension__ typedef __int128 Wide;

struct AxisCopy {
  int64_t dst = 0, src = 0, len = 0;
};

// One axis of clipBlit: source span [s0, s1) placed at dst, limited to the
// source [0, sourceSize) and to the clip [c0, c1).
std::optional<AxisCopy> clipAxis(int64_t dst, int64_t s0, int64_t s1, int64_t sourceSize, int64_t c0, int64_t c1) {
  // A negative source start moves the destination right by the same amount: s0 = -3 at dst 10
  // becomes s0 = 0 at dst 13.
  if (s0 < 0) {
    dst -= s0;
    s0 = 0;
  }
  s1 = std::min(s1, sourceSize);
  if (dst < c0) {
    s0 += c0 - dst;
    dst = c0;
  }
  const int64_t len = std::min(s1 - s0, c1 - dst);
  if (len <= 0) return std::nullopt;
  return AxisCopy{dst, s0, len};
}

// Integer division truncates toward zero, so an inexact negative quotient is lowered by one: -7 /
// 2 gives -4.
int64_t floorDiv(Wide a, Wide b) {  // b > 0
  Wide q = a / b;
  if (a % b != 0 && a < 0) --q;
  return static_cast<int64_t>(q);
}

int64_t ceilDiv(Wide a, Wide b) { return -floorDiv(-a, b); }

// The inclusive range of offsets from `start` along `step` that stay in [c0, c1].
void offsetRange(int64_t start, int step, int64_t c0, int64_t c1, int64_t& lo, int64_t& hi) {
  // With step -1, offset i sits at start - i, which lies in [c0, c1] when start - c1 <= i <= start
  // - c0.
  lo = step > 0 ? c0 - start : start - c1;
  hi = step > 0 ? c1 - start : start - c0;
}

}  // namespace

Rect intersect(const Rect& a, const Rect& b) {
  const int64_t x0 = std::max<int64_t>(a.x, b.x), y0 = std::max<int64_t>(a.y, b.y);
  const int64_t x1 = std::min<int64_t>(int64_t{a.x} + a.w, int64_t{b.x} + b.w);
  const int64_t y1 = std::min<int64_t>(int64_t{a.y} + a.h, int64_t{b.y} + b.h);
  if (x1 <= x0 || y1 <= y0) return Rect{static_cast<int>(x0), static_cast<int>(y0), 0, 0};
  return Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

std::optional<Blit> clipBlit(const Rect& clip, int x, int y, const Rect& src, int sourceWidth, int sourceHeight) {
  if (src.w <= 0 || src.h <= 0 || clip.w <= 0 || clip.h <= 0) return std::nullopt;
  const auto cx = clipAxis(x, src.x, int64_t{src.x} + src.w, sourceWidth, clip.x, int64_t{clip.x} + clip.w);
  const auto cy = clipAxis(y, src.y, int64_t{src.y} + src.h, sourceHeight, clip.y, int64_t{clip.y} + clip.h);
  if (!cx || !cy) return std::nullopt;
  return Blit{static_cast<int>(cx->dst), static_cast<int>(cy->dst), static_cast<int>(cx->src),
              static_cast<int>(cy->src), static_cast<int>(cx->len), static_cast<int>(cy->len)};
}

std::optional<LineSpan> clipLine(const Rect& clip, int x0, int y0, int x1, int y1) {
  if (clip.w <= 0 || clip.h <= 0) return std::nullopt;
  const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
  LineSpan line;
  // Ties go to x, so a 45-degree line steps along x.
  line.xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const int64_t dMajor = line.xMajor ? dx : dy, dMinor = line.xMajor ? dy : dx;
  line.majorStart = line.xMajor ? x0 : y0;
  line.minorStart = line.xMajor ? y0 : x0;
  line.majorStep = dMajor < 0 ? -1 : 1;
  line.minorStep = dMinor < 0 ? -1 : 1;
  line.n = dMajor < 0 ? -dMajor : dMajor;
  line.k = dMinor < 0 ? -dMinor : dMinor;

  const int64_t cx0 = clip.x, cx1 = int64_t{clip.x} + clip.w - 1;
  const int64_t cy0 = clip.y, cy1 = int64_t{clip.y} + clip.h - 1;
  int64_t majorLo, majorHi, minorLo, minorHi;
  offsetRange(line.majorStart, line.majorStep, line.xMajor ? cx0 : cy0, line.xMajor ? cx1 : cy1, majorLo, majorHi);
  offsetRange(line.minorStart, line.minorStep, line.xMajor ? cy0 : cx0, line.xMajor ? cy1 : cx1, minorLo, minorHi);
  int64_t first = std::max<int64_t>(0, majorLo), last = std::min(line.n, majorHi);
  if (line.k == 0) {
    // With k = 0 the minor offset stays 0 at every step, so the line is visible only if 0 lies in
    // the minor range.
    if (minorLo > 0 || minorHi < 0) return std::nullopt;
  } else {
    // minor(i) = floor((2ik + n) / 2n) never decreases, so the steps inside
    // [minorLo, minorHi] are one interval.
    const Wide n = line.n, k = line.k;
    // minor(i) >= minorLo exactly when 2ik + n >= 2n * minorLo; e.g. n = 4, k = 1, minorLo = 1
    // gives first = ceil(4 / 2) = 2, where minor is floor(8 / 8) = 1. Minor offsets are never
    // negative, so minorLo <= 0 needs no bound.
    if (minorLo > 0) first = std::max(first, ceilDiv(2 * n * minorLo - n, 2 * k));
    // minor(i) <= minorHi exactly when 2ik + n < 2n(minorHi + 1); the largest such i is this
    // floor.
    last = std::min(last, floorDiv(2 * n * (Wide{minorHi} + 1) - n - 1, 2 * k));
  }
  if (first > last) return std::nullopt;
  line.first = first;
  line.last = last;
  // A single point has n = 0, so 2n is raised to 1 to avoid dividing by zero.
  const Wide twoN = std::max<Wide>(1, 2 * Wide{line.n}), start = 2 * Wide{first} * line.k + line.n;
  line.minorAtFirst = static_cast<int64_t>(start / twoN);
  line.remainderAtFirst = static_cast<int64_t>(start % twoN);
  return line;
}

}  // namespace gfx
