#include "render/frame_band.h"

#include "render/board_geometry.h"
#include "render/frame.h"

namespace render {

FrameBand::Rects FrameBand::visibleSides(const gfx::Graphics& g, const game::minesweeperindex& game, int ox,
                                         int oy) {
  // The innermost ring's corners; the band reaches frameRings - 1 pixels further out.
  const int left = screenOrigin(ox) - 1, top = screenOrigin(oy) - 1;
  const int right = screenOrigin(ox) + cellPixels * game.totalwidth;
  const int bottom = screenOrigin(oy) + cellPixels * game.totalheight;
  const int reach = frameRings - 1;
  const int outerLeft = left - reach, outerWidth = right - left + 1 + 2 * reach;
  const int sideTop = top + 1, sideHeight = bottom - top - 1;
  const Rects sides{gfx::Rect{outerLeft, top - reach, outerWidth, frameRings},
                    gfx::Rect{outerLeft, bottom, outerWidth, frameRings},
                    gfx::Rect{outerLeft, sideTop, frameRings, sideHeight},
                    gfx::Rect{right, sideTop, frameRings, sideHeight}};
  Rects visible;
  for (std::size_t i = 0; i < sides.size(); ++i) {
    visible[i] = gfx::intersect(sides[i], g.viewport());
    if (visible[i].w <= 0 || visible[i].h <= 0) visible[i] = gfx::Rect{};
  }
  return visible;
}

void FrameBand::read(const gfx::Graphics& g, const Rects& sides, std::vector<gfx::Pixel>& into) {
  std::size_t count = 0;
  for (const gfx::Rect& side : sides) count += static_cast<std::size_t>(side.w) * side.h;
  into.resize(count);
  gfx::Pixel* at = into.data();
  for (const gfx::Rect& side : sides) {
    g.readPixels(side, at);
    at += static_cast<std::size_t>(side.w) * side.h;
  }
}

void FrameBand::write(gfx::Graphics& g, const Rects& sides, const std::vector<gfx::Pixel>& from) {
  const gfx::Pixel* at = from.data();
  for (const gfx::Rect& side : sides) {
    g.writePixels(side, at);
    at += static_cast<std::size_t>(side.w) * side.h;
  }
}

bool FrameBand::sameBand(const Rects& sides, Rgb colour) const {
  if (!known_ || colour != colour_) return false;
  for (std::size_t i = 0; i < sides.size(); ++i)
    if (sides[i].x != sides_[i].x || sides[i].y != sides_[i].y || sides[i].w != sides_[i].w ||
        sides[i].h != sides_[i].h)
      return false;
  return true;
}

void FrameBand::draw(gfx::Graphics& g, const game::minesweeperindex& game, int ox, int oy, Rgb colour) {
  if (!game.classic()) return;
  // The four sides tile the band only around a board of at least one cell.
  if (game.totalwidth < 1 || game.totalheight < 1) {
    drawframe(g, game, ox, oy, colour);
    return;
  }
  const Rects sides = visibleSides(g, game, ox, oy);
  read(g, sides, scratch_);
  if (sameBand(sides, colour) && scratch_ == found_) {
    write(g, sides, left_);
    // As drawframe leaves it.
    setColour(g, colour);
    g.setAlpha(1.0f);
    g.setBlend(gfx::Blend::Mask);
    return;
  }
  drawframe(g, game, ox, oy, colour);
  found_.swap(scratch_);
  read(g, sides, left_);
  sides_ = sides;
  colour_ = colour;
  known_ = true;
}

}  // namespace render
