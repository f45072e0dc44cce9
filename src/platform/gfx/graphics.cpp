/*
 * A software canvas that draws into its own width x height buffer, opaque black at first, or into
 * one frame of an Image chosen with setTarget. Every primitive clips against viewport_, builds a
 * BlendState from the current colour, alpha and mode, and writes through blendRow, fillRow or
 * blendPixel. setTarget and resetTarget both reset the viewport to the whole target, so a viewport
 * must be set after choosing the target.
 */
#include "platform/gfx/graphics.h"

#include <algorithm>

namespace gfx {

Graphics::Graphics(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      buffer_(static_cast<std::size_t>(width_) * height_, opaqueBlack),
      targetWidth_(width_),
      targetHeight_(height_),
      viewport_(targetRect()) {}

void Graphics::setTarget(Image& image, int frame) {
  // A frame the image lacks leaves the current target unchanged.
  if (!image.hasFrame(frame)) return;
  targetImage_ = &image;
  targetFrame_ = frame;
  targetWidth_ = image.width();
  targetHeight_ = image.height();
  viewport_ = targetRect();
}

void Graphics::resetTarget() {
  targetImage_ = nullptr;
  targetFrame_ = 0;
  targetWidth_ = width_;
  targetHeight_ = height_;
  viewport_ = targetRect();
}

Pixel* Graphics::targetPixels() { return targetImage_ ? targetImage_->frame(targetFrame_) : buffer_.data(); }

const Pixel* Graphics::targetPixels() const {
  return targetImage_ ? targetImage_->frame(targetFrame_) : buffer_.data();
}

void Graphics::setColor(int r, int g, int b) {
  r_ = std::clamp(r, 0, 255);
  g_ = std::clamp(g, 0, 255);
  b_ = std::clamp(b, 0, 255);
}

void Graphics::getColor(int& r, int& g, int& b) const {
  r = r_;
  g = g_;
  b = b_;
}

// Negative values and NaN fail the comparison and become 0; values above 1 become 1.
void Graphics::setAlpha(float alpha) { alpha_ = alpha >= 0.0f ? std::min(alpha, 1.0f) : 0.0f; }

void Graphics::setBlend(Blend blend) { blend_ = blend; }

// Intersected with the target, so clipping against the viewport alone keeps every write inside the
// target.
void Graphics::setViewport(int x, int y, int w, int h) { viewport_ = intersect(Rect{x, y, w, h}, targetRect()); }

BlendState Graphics::blendState() const {
  return BlendState{blend_, static_cast<uint32_t>(r_), static_cast<uint32_t>(g_), static_cast<uint32_t>(b_), alpha_};
}

void Graphics::cls() {
  // Clears the whole target, ignoring the viewport, colour and blend mode.
  std::fill_n(targetPixels(), static_cast<std::size_t>(targetWidth_) * targetHeight_, opaqueBlack);
}

void Graphics::drawImage(const Image& image, int x, int y, int frame) {
  drawImageRect(image, x, y, 0, 0, image.width(), image.height(), frame);
}

void Graphics::drawImageRect(const Image& image, int x, int y, int sx, int sy, int sw, int sh, int frame) {
  if (!image.hasFrame(frame)) return;
  const auto blit = clipBlit(viewport_, x, y, Rect{sx, sy, sw, sh}, image.width(), image.height());
  if (!blit) return;
  const BlendState state = blendState();
  Pixel* dst = targetPixels() + static_cast<std::size_t>(blit->dy) * targetWidth_ + blit->dx;
  const Pixel* src = image.frame(frame) + static_cast<std::size_t>(blit->sy) * image.width() + blit->sx;
  for (int row = 0; row < blit->h; ++row, dst += targetWidth_, src += image.width())
    blendRow(dst, src, blit->w, state);
}

void Graphics::drawRect(int x, int y, int w, int h) {
  // The rectangle acts as its own w x h source, so only the viewport clips it; a non-positive w or
  // h draws nothing.
  const auto blit = clipBlit(viewport_, x, y, Rect{0, 0, w, h}, w, h);
  if (!blit) return;
  const BlendState state = blendState();
  Pixel* dst = targetPixels() + static_cast<std::size_t>(blit->dy) * targetWidth_ + blit->dx;
  for (int row = 0; row < blit->h; ++row, dst += targetWidth_) fillRow(dst, blit->w, state);
}

void Graphics::drawLine(int x0, int y0, int x1, int y1) {
  const auto line = clipLine(viewport_, x0, y0, x1, y1);
  if (!line) return;
  const BlendState state = blendState();
  Pixel* target = targetPixels();
  // Exact Bresenham stepping from the first visible step; a single point (n = 0) never steps.
  const int64_t twoN = std::max<int64_t>(1, 2 * line->n), twoK = 2 * line->k;
  int64_t minor = line->minorAtFirst, rest = line->remainderAtFirst;
  for (int64_t i = line->first; i <= line->last; ++i) {
    const int64_t major = line->majorStart + line->majorStep * i;
    const int64_t across = line->minorStart + line->minorStep * minor;
    const int64_t x = line->xMajor ? major : across, y = line->xMajor ? across : major;
    // clipLine kept x and y inside the viewport, which lies inside the target, so the index needs
    // no check.
    Pixel& p = target[y * targetWidth_ + x];
    p = blendPixel(p, opaqueWhite, state);
    // With n = 4, k = 1 from step 0, rest goes 4, 6, 8 and carries before step 2, which lands on
    // minor 1, matching floor((4 + 4) / 8) = 1.
    rest += twoK;
    if (rest >= twoN) {
      rest -= twoN;
      ++minor;
    }
  }
}

void Graphics::drawText(const std::string& text, int x, int y) {
  if (!font_) return;
  int pen = x;
  for (char c : text) {
    const Glyph* glyph = font_->glyph(c);
    if (!glyph) continue;
    // Glyphs are white, so the text takes the current colour as tint, with coverage as the source
    // alpha.
    if (!glyph->image.empty()) drawImage(glyph->image, pen + glyph->offsetX, y + glyph->offsetY);
    // Only printable characters advance the pen; others are skipped entirely.
    pen += glyph->advance;
  }
}

int Graphics::textWidth(const std::string& text) const { return font_ ? font_->textWidth(text) : 0; }

void Graphics::grab(Image& image, int x, int y, int frame) {
  if (!image.hasFrame(frame)) return;
  const int w = image.width(), h = image.height();
  // Built aside, so grabbing from the frame that is the target itself stays correct.
  std::vector<Pixel> copy(static_cast<std::size_t>(w) * h, 0u);
  // Parts of the requested region that fall outside the target stay 0 in the copy.
  if (const auto blit = clipBlit(Rect{0, 0, w, h}, 0, 0, Rect{x, y, w, h}, targetWidth_, targetHeight_)) {
    const Pixel* src = targetPixels() + static_cast<std::size_t>(blit->sy) * targetWidth_ + blit->sx;
    Pixel* dst = copy.data() + static_cast<std::size_t>(blit->dy) * w + blit->dx;
    for (int row = 0; row < blit->h; ++row, src += targetWidth_, dst += w) std::copy_n(src, blit->w, dst);
  }
  std::transform(copy.begin(), copy.end(), image.frame(frame), masked);
}

Pixel Graphics::pixel(int x, int y) const {
  // Outside the target the result is 0.
  if (x < 0 || y < 0 || x >= targetWidth_ || y >= targetHeight_) return 0;
  return targetPixels()[static_cast<std::size_t>(y) * targetWidth_ + x];
}

}  // namespace gfx
