#include "render/level_background.h"

#include <algorithm>


namespace render {

namespace {

// Textures are drawn 1:1 from their top-left; every caller fills one chunk's
// 80 x 80 area, the textures' own size, so the ground repeats once per chunk.
void drawTexture(const DrawContext& dc, std::size_t entry, int x, int y, int w, int h) {
  const gfx::Image& texture = dc.assets.textures[entry];
  dc.g.drawImageRect(texture, x, y, 0, 0, std::min(w, texture.width()), std::min(h, texture.height()));
}

}  // namespace

void drawLevelBackground(const DrawContext& dc, int level, int x, int y, int w, int h) {
  gfx::Graphics& g = dc.g;
  g.setBlend(gfx::Blend::Mask);
  if (level < 6) {
    drawTexture(dc, 0, x, y, w, h);
  } else if (level > 35) {
    drawTexture(dc, 3, x, y, w, h);
  } else {
    const int k = (level - 6) / 10;
    drawTexture(dc, static_cast<std::size_t>(k), x, y, w, h);
    int m = (level - 5) % 10;
    if (m == 0) m = 10;
    g.setBlend(gfx::Blend::Alpha);
    g.setAlpha(static_cast<float>(m / 10.0));
    drawTexture(dc, static_cast<std::size_t>(k + 1), x, y, w, h);
  }
  g.setAlpha(1.0f);
  g.setBlend(gfx::Blend::Mask);
}

}  // namespace render
