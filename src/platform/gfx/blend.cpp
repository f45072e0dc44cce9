/*
 * Row routines for the four blend modes. blendRow and fillRow pick the per-pixel function once per
 * row and pass it as a template argument, while the Plain variants send every pixel through
 * blendPixel's switch; the header requires both paths to give the same pixels.
 */
#include "platform/gfx/blend.h"

namespace gfx {
namespace {

template <Pixel (*blend)(Pixel, Pixel, const BlendState&)>
void blendEach(Pixel* dst, const Pixel* src, int n, const BlendState& st) {
  for (int i = 0; i < n; ++i) dst[i] = blend(dst[i], src[i], st);
}

template <Pixel (*blend)(Pixel, Pixel, const BlendState&)>
void fillEach(Pixel* dst, int n, const BlendState& st) {
  for (int i = 0; i < n; ++i) dst[i] = blend(dst[i], opaqueWhite, st);
}

// Mask with a white tint leaves the source colour unchanged: a copy with an alpha test.
void copyMasked(Pixel* dst, const Pixel* src, int n) {
  for (int i = 0; i < n; ++i) {
    const Pixel s = src[i];
    dst[i] = alphaOf(s) >= 128 ? s | opaqueBlack : dst[i];
  }
}

}  // namespace

Pixel blendPixel(Pixel d, Pixel s, const BlendState& st) {
  switch (st.mode) {
    case Blend::Mask: return blendMask(d, s, st);
    case Blend::Alpha: return blendAlpha(d, s, st);
    case Blend::Light: return blendLight(d, s, st);
    case Blend::Shade: return blendShade(d, s, st);
  }
  return d;
}

void blendRowPlain(Pixel* dst, const Pixel* src, int n, const BlendState& st) {
  for (int i = 0; i < n; ++i) dst[i] = blendPixel(dst[i], src[i], st);
}

void blendRow(Pixel* dst, const Pixel* src, int n, const BlendState& st) {
  switch (st.mode) {
    case Blend::Mask:
      if (st.whiteTint()) return copyMasked(dst, src, n);
      return blendEach<blendMask>(dst, src, n, st);
    case Blend::Alpha: return blendEach<blendAlpha>(dst, src, n, st);
    case Blend::Light: return blendEach<blendLight>(dst, src, n, st);
    case Blend::Shade: return blendEach<blendShade>(dst, src, n, st);
  }
}

void fillRowPlain(Pixel* dst, int n, const BlendState& st) {
  for (int i = 0; i < n; ++i) dst[i] = blendPixel(dst[i], opaqueWhite, st);
}

void fillRow(Pixel* dst, int n, const BlendState& st) {
  switch (st.mode) {
    // The source is opaque white, so every pixel gets the same opaque tinted colour whatever it
    // held, and one computed value fills the row.
    case Blend::Mask: std::fill_n(dst, n, blendMask(0, opaqueWhite, st)); return;
    case Blend::Alpha: return fillEach<blendAlpha>(dst, n, st);
    case Blend::Light: return fillEach<blendLight>(dst, n, st);
    case Blend::Shade: return fillEach<blendShade>(dst, n, st);
  }
}

}  // namespace gfx
