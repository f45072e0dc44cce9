#include <algorithm>
#include <cstdint>

#include "platform/gfx/graphics.h"

namespace gfx {

namespace {

constexpr Pixel opaqueWhite = 0xFFFFFFFFu;

// One blend function for the whole column, so the state it depends on is
// worked out once instead of once per pixel.
template <Pixel (*blend)(Pixel, Pixel, const BlendState&)>
void blendColumn(Pixel* p, int stride, int64_t n, const BlendState& st) {
  for (int64_t i = 0; i < n; ++i, p += stride) *p = blend(*p, opaqueWhite, st);
}

}  // namespace

void Graphics::drawVerticalLine(int x, int y0, int y1) {
  if (x < viewport_.x || x >= int64_t{viewport_.x} + viewport_.w) return;
  const int64_t top = std::max<int64_t>(std::min(y0, y1), viewport_.y);
  const int64_t bottom = std::min<int64_t>(std::max(y0, y1), int64_t{viewport_.y} + viewport_.h - 1);
  if (top > bottom) return;
  const BlendState state = blendState();
  Pixel* p = targetPixels() + top * targetWidth_ + x;
  const int64_t n = bottom - top + 1;
  switch (state.mode) {
    case Blend::Mask: return blendColumn<blendMask>(p, targetWidth_, n, state);
    case Blend::Alpha: return blendColumn<blendAlpha>(p, targetWidth_, n, state);
    case Blend::Light: return blendColumn<blendLight>(p, targetWidth_, n, state);
    case Blend::Shade: return blendColumn<blendShade>(p, targetWidth_, n, state);
  }
}

}  // namespace gfx
