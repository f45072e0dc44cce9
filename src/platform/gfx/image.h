#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/pixel.h"

namespace gfx {

// An image of one or more equal frames, each frameWidth x frameHeight pixels.
// A new image is transparent black; a size or frame count below 1 gives an empty image.
class Image {
 public:
  Image() = default;
  Image(int frameWidth, int frameHeight, int frames = 1);

  int width() const { return width_; }
  int height() const { return height_; }
  int frames() const { return frames_; }
  bool empty() const { return frames_ == 0; }
  bool hasFrame(int i) const { return i >= 0 && i < frames_; }

  Pixel* frame(int i) { return pixels_.data() + static_cast<std::size_t>(i) * width_ * height_; }
  const Pixel* frame(int i) const { return pixels_.data() + static_cast<std::size_t>(i) * width_ * height_; }

  // Masked images: pure black becomes fully transparent; every other pixel keeps its alpha.
  void applyMask();

 private:
  int width_ = 0, height_ = 0, frames_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace gfx
