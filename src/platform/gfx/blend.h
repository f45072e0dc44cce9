#pragma once
// The four blend modes, as one plain per-pixel function each, and the row
// routines every primitive draws through. A source pixel s is first tinted by
// the colour: t = s * c / 255 per channel, rounded.
#include <algorithm>
#include <cstdint>

#include "platform/gfx/pixel.h"

namespace gfx {

enum class Blend { Mask, Alpha, Light, Shade };

// Everything a draw call blends with.
struct BlendState {
  Blend mode = Blend::Mask;
  uint32_t r = 255, g = 255, b = 255;
  float alpha = 1.0f;  // 0..1
  bool whiteTint() const { return r == 255 && g == 255 && b == 255; }
};

// x * y / 255 for x, y in 0..255, rounded to nearest.
constexpr uint32_t mul255(uint32_t x, uint32_t y) { return (x * y + 127) / 255; }

// The source's colour channels tinted by the state's colour, alpha dropped.
constexpr Pixel tintRgb(Pixel s, const BlendState& st) {
  return argb(0, mul255(redOf(s), st.r), mul255(greenOf(s), st.g), mul255(blueOf(s), st.b));
}

// Mask: an opaque tinted pixel where the source alpha is at least one half.
constexpr Pixel blendMask(Pixel d, Pixel s, const BlendState& st) {
  return alphaOf(s) >= 128 ? opaqueBlack | tintRgb(s, st) : d;
}

// How much of the source Alpha and Light take: sa / 255 * alpha.
inline float sourceWeight(Pixel s, const BlendState& st) {
  return static_cast<float>(alphaOf(s)) * st.alpha / 255.0f;
}

// Alpha: source over, weighted by sourceWeight; the result is opaque.
inline Pixel blendAlpha(Pixel d, Pixel s, const BlendState& st) {
  if (alphaOf(s) == 0) return d;
  const float a = sourceWeight(s, st);
  const Pixel t = tintRgb(s, st);
  auto mix = [a](uint32_t tc, uint32_t dc) {
    return static_cast<uint32_t>(static_cast<float>(tc) * a + static_cast<float>(dc) * (1.0f - a) + 0.5f);
  };
  return argb(255, mix(redOf(t), redOf(d)), mix(greenOf(t), greenOf(d)), mix(blueOf(t), blueOf(d)));
}

// Light: adds the tinted source weighted like Alpha, clamped; keeps the destination's alpha.
inline Pixel blendLight(Pixel d, Pixel s, const BlendState& st) {
  if (alphaOf(s) == 0) return d;
  const float a = sourceWeight(s, st);
  const Pixel t = tintRgb(s, st);
  auto add = [a](uint32_t tc, uint32_t dc) {
    return std::min<uint32_t>(255, dc + static_cast<uint32_t>(static_cast<float>(tc) * a + 0.5f));
  };
  return argb(alphaOf(d), add(redOf(t), redOf(d)), add(greenOf(t), greenOf(d)), add(blueOf(t), blueOf(d)));
}

// Shade: multiplies the destination by the tinted source; both alphas are ignored
// and the destination keeps its own.
constexpr Pixel blendShade(Pixel d, Pixel s, const BlendState& st) {
  const Pixel t = tintRgb(s, st);
  return argb(alphaOf(d), mul255(redOf(d), redOf(t)), mul255(greenOf(d), greenOf(t)),
              mul255(blueOf(d), blueOf(t)));
}

Pixel blendPixel(Pixel d, Pixel s, const BlendState& st);

// Blends n source pixels onto n destination pixels; takes a fast path where it
// gives the same pixels as blendRowPlain.
void blendRow(Pixel* dst, const Pixel* src, int n, const BlendState& st);
void blendRowPlain(Pixel* dst, const Pixel* src, int n, const BlendState& st);

// Blends the colour itself (an opaque white source, tinted) onto n pixels.
void fillRow(Pixel* dst, int n, const BlendState& st);
void fillRowPlain(Pixel* dst, int n, const BlendState& st);

}  // namespace gfx
