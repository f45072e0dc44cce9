#pragma once
#include <cstdint>

namespace gfx {

using Pixel = uint32_t;  // 0xAARRGGBB

constexpr Pixel argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }
constexpr uint32_t alphaOf(Pixel p) { return p >> 24; }
constexpr uint32_t redOf(Pixel p) { return p >> 16 & 0xFF; }
constexpr uint32_t greenOf(Pixel p) { return p >> 8 & 0xFF; }
constexpr uint32_t blueOf(Pixel p) { return p & 0xFF; }

constexpr Pixel opaqueBlack = 0xFF000000u;
// What plain primitives draw, before the colour tints it.
constexpr Pixel opaqueWhite = 0xFFFFFFFFu;

// Pure black is the transparent colour of every masked picture.
constexpr Pixel masked(Pixel p) { return (p & 0x00FFFFFFu) == 0 ? 0u : p; }

}  // namespace gfx
