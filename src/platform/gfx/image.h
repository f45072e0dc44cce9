#pragma once
#include <cstdint>
#include <vector>

#include "platform/gfx/pixel.h"

namespace gfx {

// An image of one or more equal frames, each frameWidth x frameHeight pixels.
class Image {
 public:
  Image() = default;
  Image(int frameWidth, int frameHeight, int frames = 1);

  int width() const { return width_; }
  int height() const { return height_; }
  int frames() const { return frames_; }
  bool empty() const { return frames_ == 0; }

  Pixel* frame(int i) { return pixels_.data() + static_cast<std::size_t>(i) * width_ * height_; }
  const Pixel* frame(int i) const { return pixels_.data() + static_cast<std::size_t>(i) * width_ * height_; }

  // Masked images: pure black becomes fully transparent.
  void applyMask();

 private:
  int width_ = 0, height_ = 0, frames_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace gfx
