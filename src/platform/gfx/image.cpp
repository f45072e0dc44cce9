#include "platform/gfx/image.h"

#include <algorithm>

namespace gfx {

Image::Image(int frameWidth, int frameHeight, int frames) {
  if (frameWidth <= 0 || frameHeight <= 0 || frames <= 0) return;
  width_ = frameWidth;
  height_ = frameHeight;
  frames_ = frames;
  pixels_.assign(static_cast<std::size_t>(frameWidth) * frameHeight * frames, 0u);
}

void Image::applyMask() {
  std::transform(pixels_.begin(), pixels_.end(), pixels_.begin(), masked);
}

}  // namespace gfx
