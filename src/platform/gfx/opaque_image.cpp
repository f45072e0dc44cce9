#include <algorithm>

#include "platform/gfx/graphics.h"

namespace gfx {

void Graphics::drawOpaqueImageRect(const Image& image, int x, int y, int sx, int sy, int sw, int sh, int frame) {
  if (!image.hasFrame(frame)) return;
  const auto blit = clipBlit(viewport_, x, y, Rect{sx, sy, sw, sh}, image.width(), image.height());
  if (!blit) return;
  Pixel* dst = targetPixels() + static_cast<std::size_t>(blit->dy) * targetWidth_ + blit->dx;
  const Pixel* src = image.frame(frame) + static_cast<std::size_t>(blit->sy) * image.width() + blit->sx;
  for (int row = 0; row < blit->h; ++row, dst += targetWidth_, src += image.width()) std::copy_n(src, blit->w, dst);
}

}  // namespace gfx
