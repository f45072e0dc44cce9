#pragma once
// The fading border blends each pixel of a ten-pixel band once, by an alpha
// that depends only on where the pixel lies, so the same band over the same
// pixels always gives the same result. Around a board that does not move the
// band lies over the same blank surroundings frame after frame: the band
// remembers what it found and what it left, and when it finds the same pixels
// again it puts back what it left instead of blending them anew.
#include <array>
#include <vector>

#include "game/board/minesweeperindex.h"
#include "platform/gfx/clip.h"
#include "platform/gfx/graphics.h"
#include "render/theme.h"

namespace render {

class FrameBand {
 public:
  // The same pixels as drawframe(g, game, ox, oy, colour).
  void draw(gfx::Graphics& g, const game::minesweeperindex& game, int ox, int oy, Rgb colour);

 private:
  using Rects = std::array<gfx::Rect, 4>;

  // The band's four sides, each clipped to the viewport.
  static Rects visibleSides(const gfx::Graphics& g, const game::minesweeperindex& game, int ox, int oy);
  static void read(const gfx::Graphics& g, const Rects& sides, std::vector<gfx::Pixel>& into);
  static void write(gfx::Graphics& g, const Rects& sides, const std::vector<gfx::Pixel>& from);
  bool sameBand(const Rects& sides, Rgb colour) const;

  bool known_ = false;
  Rects sides_{};
  Rgb colour_;
  std::vector<gfx::Pixel> found_, left_, scratch_;
};

}  // namespace render
