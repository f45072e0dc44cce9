/*
 * Checks that render::FrameBand::draw leaves a canvas exactly as render::drawframe does, down to
 * each pixel and the colour, blend and alpha left set. The band remembers state between calls, so
 * each case reuses one band through a fixed sequence. The sequence covers a first draw, the same
 * pixels again, a changed gradient, a one-pixel move and a new colour. A single changed pixel
 * under the band must also be blended anew, and an infinite game leaves the canvas untouched.
 */
#include <string>

#include "render/board_geometry.h"
#include "render/frame.h"
#include "render/frame_band.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// A canvas whose every pixel differs, so a ring put back at the wrong place,
// or put back over pixels that changed, shows.
void paintGradient(gfx::Graphics& g, int seed) {
  // Mask makes each colour replace the pixel rather than mix with what lay there.
  g.setBlend(gfx::Blend::Mask);
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x) {
      // The seed shifts all three channels, so seeds 1 and 2 differ at every pixel.
      g.setColor((x * 9 + seed) % 256, (y * 7 + seed * 3) % 256, (x + y + seed) * 5 % 256);
      g.drawRect(x, y, 1, 1);
    }
}

// wrap is passed to newClassic as its fourth argument. (ox, oy) is the board offset passed to both
// frame drawers. viewport clips both canvases to 300 x 200 at (30, 20).
struct BandCase {
  const char* name;
  int width, height, wrap;
  int ox, oy;
  bool viewport;
  render::Rgb colour;
};

class FrameBandTest : public RenderTest {
 protected:
  // Reads the drawing colour the canvas holds, so both drawers must leave the same one set.
  static render::Rgb colourOf(const gfx::Graphics& g) {
    render::Rgb colour;
    g.getColor(colour.r, colour.g, colour.b);
    return colour;
  }

  // The band's frame and the plain one, each on the gradient of `seed`.
  void expectSameAsPlain(render::FrameBand& band, const BandCase& c, int seed, const std::string& when) {
    gfx::Graphics remembered(canvasWidth, canvasHeight), plain(canvasWidth, canvasHeight);
    for (gfx::Graphics* g : {&remembered, &plain}) {
      paintGradient(*g, seed);
      // The same clip goes on both canvases, so any pixel difference comes from the band.
      if (c.viewport) g->setViewport(30, 20, 300, 200);
    }
    band.draw(remembered, *game, c.ox, c.oy, c.colour);
    render::drawframe(plain, *game, c.ox, c.oy, c.colour);
    EXPECT_EQ(remembered.backBuffer(), plain.backBuffer()) << c.name << ": " << when;
    EXPECT_TRUE(colourOf(remembered) == colourOf(plain)) << c.name << ": " << when;
    EXPECT_EQ(remembered.blend(), plain.blend()) << c.name;
    EXPECT_EQ(remembered.alpha(), plain.alpha()) << c.name;
  }
};

// Drawn anew, put back over the same pixels, over changed pixels, and after
// the board moved or the colour changed: always the plain frame's pixels.
TEST_F(FrameBandTest, SamePixelsAsThePlainFrameWhetherRememberedOrNot) {
  const render::Rgb white{255, 255, 255}, tinted{90, 200, 140};
  const BandCase cases[] = {
      {"expert centred", 30, 15, 0, -7, -41, false, white},
      {"beginner at offset 0", 9, 9, 0, 0, 0, false, white},
      {"beginner, viewport clips", 9, 9, 0, -20, -15, true, white},
      {"board larger than the canvas", 40, 30, 0, 100, 80, false, white},
      {"board off the canvas", 9, 9, 0, 2000, 2000, false, white},
      {"rings half off the left and top", 12, 7, 0, 4, 3, false, tinted},
      {"one cell", 1, 1, 0, -200, -100, false, white},
      {"wrap-around", 12, 12, 1, -60, -40, false, tinted},
      {"wrap-around, viewport clips", 12, 12, 1, -300, -250, true, white},
  };
  for (const BandCase& c : cases) {
    newClassic(c.width, c.height, 0, c.wrap);
    // A fresh band per case, so the first call has nothing remembered.
    render::FrameBand band;
    // The order matters: each call sees what the band kept from the one before. Seed 1 twice, then
    // seed 2 twice, tests reuse over unchanged and over changed pixels.
    expectSameAsPlain(band, c, 1, "first frame");
    expectSameAsPlain(band, c, 1, "same pixels under it");
    expectSameAsPlain(band, c, 2, "other pixels under it");
    expectSameAsPlain(band, c, 2, "same again");
    BandCase moved = c;
    // Moving by one pixel must not reuse pixels remembered at the old place.
    moved.ox += 1;
    expectSameAsPlain(band, moved, 2, "moved one pixel");
    BandCase recoloured = moved;
    recoloured.colour = {255, 0, 0};
    expectSameAsPlain(band, recoloured, 2, "another colour");
  }
}

// Only one pixel changes between two draws here. This tests whether the band reads every pixel it
// covers, not just most of them.
TEST_F(FrameBandTest, OneChangedPixelUnderTheBandIsBlendedAnew) {
  newClassic(30, 15, 99);
  render::FrameBand band;
  const BandCase c{"expert", 30, 15, 0, -7, -41, false, {255, 255, 255}};
  gfx::Graphics remembered(canvasWidth, canvasHeight), plain(canvasWidth, canvasHeight);
  paintGradient(remembered, 1);
  band.draw(remembered, *game, c.ox, c.oy, c.colour);
  // The last pixel of the bottom-right corner, the last the band reads.
  const int L0 = render::screenOrigin(c.ox), T0 = render::screenOrigin(c.oy);
  // 16 * 30 and 16 * 15 are the board's width and height in pixels. The +6 and +9 reach into the
  // band past its bottom-right corner.
  const int x = L0 + 16 * 30 + 6, y = T0 + 16 * 15 + 9;
  // Both canvases get the same gradient the band first saw, plus the one changed pixel.
  for (gfx::Graphics* g : {&remembered, &plain}) {
    paintGradient(*g, 1);
    g->setBlend(gfx::Blend::Mask);
    g->setColor(1, 2, 3);
    g->drawRect(x, y, 1, 1);
  }
  band.draw(remembered, *game, c.ox, c.oy, c.colour);
  render::drawframe(plain, *game, c.ox, c.oy, c.colour);
  EXPECT_EQ(remembered.pixel(x, y), plain.pixel(x, y));
  EXPECT_EQ(remembered.backBuffer(), plain.backBuffer());
}

// An infinite game has no frame, so the band must not write a single pixel.
TEST_F(FrameBandTest, InfiniteGamesHaveNoBand) {
  newInfinite();
  render::FrameBand band;
  gfx::Graphics g(canvasWidth, canvasHeight);
  paintGradient(g, 3);
  const auto before = g.backBuffer();
  band.draw(g, *game, -20, -20, {255, 255, 255});
  EXPECT_EQ(g.backBuffer(), before);
}

}  // namespace
}  // namespace render_test
