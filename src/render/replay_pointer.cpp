#include "render/replay_pointer.h"

#include <array>
#include <string_view>

namespace render {
namespace {

// '#' outline, '.' fill; the tip is the top-left pixel.
constexpr std::array<std::string_view, 16> arrow{
    "#",         "##",        "#.#",       "#..#",      "#...#",      "#....#",      "#.....#",     "#......#",
    "#.......#", "#....#####", "#..#..#",   "#.# #..#",  "##  #..#",   "#    #..#",   "     #..#",   "      ##",
};

void drawPixels(gfx::Graphics& target, int x, int y, char which) {
  for (size_t row = 0; row < arrow.size(); ++row) {
    for (size_t column = 0; column < arrow[row].size(); ++column) {
      if (arrow[row][column] == which)
        target.drawRect(x + static_cast<int>(column), y + static_cast<int>(row), 1, 1);
    }
  }
}

}  // namespace

void drawReplayPointer(gfx::Graphics& target, int x, int y) {
  int r = 0, g = 0, b = 0;
  target.getColor(r, g, b);
  const gfx::Blend blend = target.blend();
  const float alpha = target.alpha();
  target.setBlend(gfx::Blend::Alpha);
  target.setAlpha(1.0f);
  target.setColor(255, 255, 255);
  drawPixels(target, x, y, '.');
  target.setColor(0, 0, 0);
  drawPixels(target, x, y, '#');
  target.setColor(r, g, b);
  target.setBlend(blend);
  target.setAlpha(alpha);
}

}  // namespace render
