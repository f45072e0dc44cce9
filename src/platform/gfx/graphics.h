#pragma once
#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/image.h"
#include "platform/gfx/pixel.h"

namespace gfx {

enum class Blend { Mask, Alpha, Light, Shade };

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// A software drawing target: the back buffer (opaque 0xAARRGGBB), or an
// image frame while drawing off-screen. Every primitive is clipped to the
// viewport and the target.
class Graphics {
 public:
  Graphics(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<Pixel>& backBuffer() const { return buffer_; }

  // Draw into frame `frame` of `image` until resetTarget(); the viewport
  // then covers the image.
  void setTarget(Image& image, int frame = 0);
  void resetTarget();

  void setColor(int r, int g, int b);
  void getColor(int& r, int& g, int& b) const;
  void setAlpha(float alpha);
  float alpha() const { return alpha_; }
  void setBlend(Blend blend);
  Blend blend() const { return blend_; }
  void setViewport(int x, int y, int w, int h);
  Rect viewport() const { return viewport_; }
  void setFont(const Font* font) { font_ = font; }

  void cls();  // clears the target to black
  void drawImage(const Image& image, int x, int y, int frame = 0);
  void drawImageRect(const Image& image, int x, int y, int sx, int sy, int sw, int sh, int frame = 0);
  void drawRect(int x, int y, int w, int h);
  void drawLine(int x0, int y0, int x1, int y1);  // end pixel included
  void drawText(const std::string& text, int x, int y);
  int textWidth(const std::string& text) const;
  // Copies the target's rectangle at (x, y) of the frame's size into the frame, masked.
  void grab(Image& image, int x, int y, int frame = 0);

  Pixel pixel(int x, int y) const;  // of the current target; for tests

 private:
  int width_, height_;
  std::vector<Pixel> buffer_;
  Pixel* target_;
  int targetWidth_, targetHeight_;
  Rect viewport_;
  int r_ = 255, g_ = 255, b_ = 255;
  float alpha_ = 1.0f;
  Blend blend_ = Blend::Mask;
  const Font* font_ = nullptr;
};

}  // namespace gfx
