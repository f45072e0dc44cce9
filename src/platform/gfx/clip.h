#pragma once
// The clipping every primitive goes through, so that inner loops need no
// bounds checks.
#include <cstdint>
#include <optional>

namespace gfx {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

Rect intersect(const Rect& a, const Rect& b);

// A copy of w x h pixels from (sx, sy) of a source to (dx, dy) of a destination.
struct Blit {
  int dx = 0, dy = 0, sx = 0, sy = 0, w = 0, h = 0;
};

// Clips the rectangle `src` of a sourceWidth x sourceHeight source, placed with
// its corner at (x, y), to the source and to `clip`; empty when nothing remains.
std::optional<Blit> clipBlit(const Rect& clip, int x, int y, const Rect& src, int sourceWidth, int sourceHeight);

// The pixels of a line from (x0, y0) to (x1, y1), end included, that lie inside a
// clip rectangle: steps first..last along the major axis. Step i is at
// major = start + majorStep * i, minor = start + minorStep * round(i * k / n)
// (halves rounded up), with n the major and k the minor distance.
struct LineSpan {
  bool xMajor = true;
  int64_t majorStart = 0, minorStart = 0;
  int majorStep = 1, minorStep = 1;
  int64_t n = 0, k = 0;
  int64_t first = 0, last = 0;
  // The Bresenham state at step `first`: minor offset and the remainder of
  // (2ik + n) / 2n. Each step adds 2k to the remainder, carrying into minor.
  int64_t minorAtFirst = 0, remainderAtFirst = 0;
};

std::optional<LineSpan> clipLine(const Rect& clip, int x0, int y0, int x1, int y1);

}  // namespace gfx
