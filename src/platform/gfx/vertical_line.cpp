#include <algorithm>
#include <cstdint>

#include "platform/gfx/clip.h"
#include "platform/gfx/graphics.h"

namespace gfx {

namespace {

// One blend function for the whole column, so the state it depends on is
// worked out once instead of once per pixel.
template <Pixel (*blend)(Pixel, Pixel, const BlendState&)>
void blendColumn(Pixel* p, int stride, int64_t n, const BlendState& st) {
  for (int64_t i = 0; i < n; ++i, p += stride) *p = blend(*p, opaqueWhite, st);
}

}  // namespace

void Graphics::drawVerticalLine(int x, int y0, int y1) {
  const auto line = clipLine(viewport_, x, y0, x, y1);
  if (!line) return;
  // Down the column, the visible steps are one run of rows; a single point
  // counts as a line along x.
  const int64_t first = line->majorStart + line->majorStep * line->first;
  const int64_t last = line->majorStart + line->majorStep * line->last;
  const int64_t top = line->xMajor ? line->minorStart : std::min(first, last);
  const BlendState state = blendState();
  Pixel* p = targetPixels() + top * targetWidth_ + x;
  const int64_t n = line->last - line->first + 1;
  switch (state.mode) {
    case Blend::Mask: return blendColumn<blendMask>(p, targetWidth_, n, state);
    case Blend::Alpha: return blendColumn<blendAlpha>(p, targetWidth_, n, state);
    case Blend::Light: return blendColumn<blendLight>(p, targetWidth_, n, state);
    case Blend::Shade: return blendColumn<blendShade>(p, targetWidth_, n, state);
  }
}

}  // namespace gfx
