#pragma once
#include <string>
#include <vector>

#include "platform/gfx/blend.h"
#include "platform/gfx/clip.h"
#include "platform/gfx/font.h"
#include "platform/gfx/image.h"
#include "platform/gfx/pixel.h"

namespace gfx {

// A software drawing target: the back buffer (opaque 0xAARRGGBB), or an
// image frame while drawing off-screen. Every primitive is clipped to the
// viewport, which never reaches outside the target. Coordinates are those of
// the target; the viewport only clips.
class Graphics {
 public:
  Graphics(int width, int height);

  int width() const { return width_; }  // of the back buffer, whatever the target
  int height() const { return height_; }
  const std::vector<Pixel>& backBuffer() const { return buffer_; }

  // Draw into frame `frame` of `image` until resetTarget(); the viewport
  // then covers the frame. The image must outlive its use as the target.
  void setTarget(Image& image, int frame = 0);
  void resetTarget();  // back to the back buffer, viewport the whole of it

  void setColor(int r, int g, int b);  // each clamped to 0..255
  void getColor(int& r, int& g, int& b) const;
  void setAlpha(float alpha);  // clamped to 0..1
  float alpha() const { return alpha_; }
  void setBlend(Blend blend);
  Blend blend() const { return blend_; }
  void setViewport(int x, int y, int w, int h);  // intersected with the target
  Rect viewport() const { return viewport_; }
  void setFont(const Font* font) { font_ = font; }
  const Font* font() const { return font_; }

  void cls();  // clears the whole target to opaque black
  void drawImage(const Image& image, int x, int y, int frame = 0);
  // Draws the source rectangle (sx, sy, sw, sh) of the frame, clipped to the frame, at (x, y) 1:1.
  void drawImageRect(const Image& image, int x, int y, int sx, int sy, int sw, int sh, int frame = 0);
  // drawImageRect in mask mode with a white colour, for a frame whose every
  // pixel has alpha 255 (the caller knows it): the same pixels, copied row by row.
  void drawOpaqueImageRect(const Image& image, int x, int y, int sx, int sy, int sw, int sh, int frame = 0);
  void drawRect(int x, int y, int w, int h);
  void drawLine(int x0, int y0, int x1, int y1);  // end pixel included
  // The pixels of drawLine(x, y0, x, y1), blended down the column without
  // stepping a slope: vertical lines are most of a classic board's frame.
  void drawVerticalLine(int x, int y0, int y1);
  // Text whose top is at y: each glyph's baseline is y + the font's ascender.
  void drawText(const std::string& text, int x, int y);
  int textWidth(const std::string& text) const;
  // Copies the target's rectangle at (x, y) of the frame's size into the frame,
  // masked; what lies outside the target becomes transparent black.
  void grab(Image& image, int x, int y, int frame = 0);

  // The target's pixels in `rect`, row after row, as they are: no blend, no
  // mask. The rectangle must lie inside the target.
  void readPixels(const Rect& rect, Pixel* into) const;
  void writePixels(const Rect& rect, const Pixel* from);

  Pixel pixel(int x, int y) const;  // of the current target, 0 outside; for tests

 private:
  BlendState blendState() const;
  Pixel* targetPixels();
  const Pixel* targetPixels() const;
  Rect targetRect() const { return Rect{0, 0, targetWidth_, targetHeight_}; }

  int width_, height_;
  std::vector<Pixel> buffer_;
  Image* targetImage_ = nullptr;  // null: the back buffer
  int targetFrame_ = 0;
  int targetWidth_, targetHeight_;
  Rect viewport_;
  int r_ = 255, g_ = 255, b_ = 255;
  float alpha_ = 1.0f;
  Blend blend_ = Blend::Mask;
  const Font* font_ = nullptr;
};

}  // namespace gfx
