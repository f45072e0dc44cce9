#include "render/opacity.h"

#include <algorithm>

#include "platform/gfx/pixel.h"

namespace render {

bool isOpaque(const gfx::Image& image) {
  if (image.empty()) return false;
  const std::size_t count = static_cast<std::size_t>(image.width()) * image.height() * image.frames();
  const gfx::Pixel* pixels = image.frame(0);
  return std::all_of(pixels, pixels + count, [](gfx::Pixel p) { return gfx::alphaOf(p) == 255; });
}

void drawPicture(gfx::Graphics& g, const gfx::Image& picture, bool opaque, int x, int y, int w, int h) {
  g.setColor(255, 255, 255);
  g.setBlend(gfx::Blend::Mask);
  w = std::min(w, picture.width());
  h = std::min(h, picture.height());
  if (opaque)
    g.drawOpaqueImageRect(picture, x, y, 0, 0, w, h);
  else
    g.drawImageRect(picture, x, y, 0, 0, w, h);
}

}  // namespace render
