#include "render/hud_picture.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "render/assets.h"
#include "render/hud.h"
#include "render/renderer.h"

namespace render {

namespace {

constexpr std::size_t cacheLimit = 8;

struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  void add(int x, int y, int w, int h) {
    left = std::min(left, x), top = std::min(top, y);
    right = std::max(right, x + w), bottom = std::max(bottom, y + h);
  }
  bool empty() const { return left >= right || top >= bottom; }
};

struct HudPicture {
  std::string digits, label;
  int align, r, g, b;
  Box box;  // relative to the anchor
  gfx::Image picture;
};

std::vector<HudPicture> cache;

// Where a text drawn with its top-left at (x, y) puts its glyph pictures.
void addText(Box& box, const std::string& text, int x, int y) {
  if (!hudFont) return;
  int pen = x;
  for (char c : text) {
    const gfx::Glyph* glyph = hudFont->glyph(c);
    if (!glyph) continue;
    if (!glyph->image.empty())
      box.add(pen + glyph->offsetX, y + glyph->offsetY, glyph->image.width(), glyph->image.height());
    pen += glyph->advance;
  }
}

// Everything the block draws around its anchor, as drawHudNumber places it.
Box blockBox(const std::string& digits, const std::string& label, int align) {
  Box box;
  if (!label.empty() && hudFont) {
    const int off = hudFont->textWidth(label) * align / 24;
    // The label and its one-pixel outline.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) addText(box, label, -off + dx, -hudLabelRise + dy);
  }
  if (!digits.empty()) box.add(-static_cast<int>(digits.size()) * align, 0, 24 * static_cast<int>(digits.size()), 24);
  return box;
}

const HudPicture& cachedBlock(const std::string& digits, const std::string& label, int align, int r, int g, int b,
                              const std::function<void(int, int)>& drawDirect) {
  for (const HudPicture& p : cache)
    if (p.align == align && p.r == r && p.g == g && p.b == b && p.digits == digits && p.label == label) return p;
  if (cache.size() >= cacheLimit) cache.clear();
  HudPicture made{digits, label, align, r, g, b, blockBox(digits, label, align), {}};
  if (!made.box.empty()) {
    made.picture = gfx::Image(made.box.right - made.box.left, made.box.bottom - made.box.top, 1);
    gfx::Graphics& canvas = graphics();
    const gfx::Rect viewport = canvas.viewport();
    canvas.setTarget(made.picture, 0);
    drawDirect(-made.box.left, -made.box.top);
    canvas.resetTarget();
    canvas.setViewport(viewport.x, viewport.y, viewport.w, viewport.h);
  }
  cache.push_back(std::move(made));
  return cache.back();
}

}  // namespace

void drawHudBlock(const std::string& digits, const std::string& label, int align, int x, int y,
                  const std::function<void(int, int)>& drawDirect) {
  gfx::Graphics& g = graphics();
  if (g.blend() != gfx::Blend::Mask) {
    drawDirect(x, y);
    return;
  }
  int r = 0, gr = 0, b = 0;
  g.getColor(r, gr, b);
  const HudPicture& block = cachedBlock(digits, label, align, r, gr, b, drawDirect);
  if (block.picture.empty()) return;
  // The picture holds the tinted pixels already.
  g.setColor(255, 255, 255);
  g.drawImage(block.picture, x + block.box.left, y + block.box.top);
  g.setColor(r, gr, b);
}

void clearHudPictures() { cache.clear(); }

}  // namespace render
