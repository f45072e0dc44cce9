#pragma once
// HUD blocks change at most once a second (or once a frame while the score
// counts up), so each is drawn once into a picture and reused: drawing the
// picture masked gives the same pixels as drawing its digits and glyphs.
#include <functional>
#include <string>

namespace render {

// Draws the block whose anchor is (x, y) through its cached picture when the
// blend mode is mask; `drawDirect(x, y)` draws it for real, at any anchor.
void drawHudBlock(const std::string& digits, const std::string& label, int align, int x, int y,
                  const std::function<void(int, int)>& drawDirect);
// Pictures depend on the font and digit strip: forget them when those change.
void clearHudPictures();

}  // namespace render
