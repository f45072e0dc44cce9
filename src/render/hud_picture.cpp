#include "render/hud_picture.h"

#include <algorithm>
#include <climits>


namespace render {

namespace {

constexpr std::size_t cacheLimit = 8;

}  // namespace

void HudPictures::Box::add(int x, int y, int w, int h) {
  left = std::min(left, x), top = std::min(top, y);
  right = std::max(right, x + w), bottom = std::max(bottom, y + h);
}

namespace {

// Where a text drawn with its top-left at (x, y) puts its glyph pictures.
template <typename Box>
void addText(Box& box, const gfx::Font& font, const std::string& text, int x, int y) {
  int pen = x;
  for (char c : text) {
    const gfx::Glyph* glyph = font.glyph(c);
    if (!glyph) continue;
    if (!glyph->image.empty())
      box.add(pen + glyph->offsetX, y + glyph->offsetY, glyph->image.width(), glyph->image.height());
    pen += glyph->advance;
  }
}

}  // namespace

// Everything the block draws around its anchor, as the HUD places it.
HudPictures::Box HudPictures::blockBox(const gfx::Font* font, const std::string& digits, const std::string& label,
                                       int align) {
  Box box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  if (!label.empty() && font) {
    const int off = font->textWidth(label) * align / 24;
    // The label and its one-pixel outline.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) addText(box, *font, label, -off + dx, -hudLabelRise + dy);
  }
  if (!digits.empty()) box.add(-static_cast<int>(digits.size()) * align, 0, 24 * static_cast<int>(digits.size()), 24);
  return box;
}

const HudPictures::Block& HudPictures::cachedBlock(gfx::Graphics& canvas, const gfx::Font* font,
                                                   const std::string& digits, const std::string& label, int align,
                                                   int r, int g, int b,
                                                   const std::function<void(int, int)>& drawDirect) {
  for (const Block& p : cache_)
    if (p.align == align && p.r == r && p.g == g && p.b == b && p.digits == digits && p.label == label) return p;
  if (cache_.size() >= cacheLimit) cache_.clear();
  Block made{digits, label, align, r, g, b, blockBox(font, digits, label, align), {}};
  if (!made.box.empty()) {
    made.picture = gfx::Image(made.box.right - made.box.left, made.box.bottom - made.box.top, 1);
    const gfx::Rect viewport = canvas.viewport();
    canvas.setTarget(made.picture, 0);
    drawDirect(-made.box.left, -made.box.top);
    canvas.resetTarget();
    canvas.setViewport(viewport.x, viewport.y, viewport.w, viewport.h);
  }
  cache_.push_back(std::move(made));
  return cache_.back();
}

void HudPictures::drawBlock(gfx::Graphics& g, const gfx::Font* font, const std::string& digits,
                            const std::string& label, int align, int x, int y,
                            const std::function<void(int, int)>& drawDirect) {
  if (g.blend() != gfx::Blend::Mask) {
    drawDirect(x, y);
    return;
  }
  int r = 0, gr = 0, b = 0;
  g.getColor(r, gr, b);
  const Block& block = cachedBlock(g, font, digits, label, align, r, gr, b, drawDirect);
  if (block.picture.empty()) return;
  // The picture holds the tinted pixels already.
  g.setColor(255, 255, 255);
  g.drawImage(block.picture, x + block.box.left, y + block.box.top);
  g.setColor(r, gr, b);
}

}  // namespace render
