#pragma once
// HUD blocks change at most once a second (or once a frame while the score
// counts up), so each is drawn once into a picture and reused: drawing the
// picture masked gives the same pixels as drawing its digits and glyphs.
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/image.h"

namespace render {

inline constexpr int hudLabelRise = 22;  // label's top above the digits' top

class HudPictures {
 public:
  // Draws the block whose anchor is (x, y) through its cached picture when the
  // blend mode is mask; `drawDirect(x, y)` draws it for real, at any anchor.
  void drawBlock(gfx::Graphics& g, const gfx::Font* font, const std::string& digits, const std::string& label,
                 int align, int x, int y, const std::function<void(int, int)>& drawDirect);
  // Pictures depend on the font and digit strip: forget them when those change.
  void clear() { cache_.clear(); }

 private:
  struct Box {
    int left, top, right, bottom;
    void add(int x, int y, int w, int h);
    bool empty() const { return left >= right || top >= bottom; }
  };
  struct Block {
    std::string digits, label;
    int align, r, g, b;
    Box box;  // relative to the anchor
    gfx::Image picture;
  };

  static Box blockBox(const gfx::Font* font, const std::string& digits, const std::string& label, int align);
  const Block& cachedBlock(gfx::Graphics& canvas, const gfx::Font* font, const std::string& digits,
                           const std::string& label, int align, int r, int g, int b,
                           const std::function<void(int, int)>& drawDirect);

  std::vector<Block> cache_;
};

}  // namespace render
