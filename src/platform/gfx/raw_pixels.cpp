#include <algorithm>

#include "platform/gfx/graphics.h"

namespace gfx {

void Graphics::readPixels(const Rect& rect, Pixel* into) const {
  const Pixel* row = targetPixels() + static_cast<std::size_t>(rect.y) * targetWidth_ + rect.x;
  for (int y = 0; y < rect.h; ++y, row += targetWidth_, into += rect.w) std::copy_n(row, rect.w, into);
}

void Graphics::writePixels(const Rect& rect, const Pixel* from) {
  Pixel* row = targetPixels() + static_cast<std::size_t>(rect.y) * targetWidth_ + rect.x;
  for (int y = 0; y < rect.h; ++y, row += targetWidth_, from += rect.w) std::copy_n(from, rect.w, row);
}

}  // namespace gfx
