/*
 * Checks the fading frame drawn around a bounded board. For several boards and scroll offsets it
 * predicts which pixels belong to each of ten rings and the grey level each should have, then
 * compares every canvas pixel with that prediction. It also pins a few pixels at offset zero and
 * confirms that an infinite game gets no frame. ringPixels builds the expected map from the
 * board's screen origin, and expectRings draws with drawframe, scans the whole canvas and checks
 * that drawing leaves the blend mode at Mask and alpha at 1.
 */
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "render/board_drawing.h"
#include "render/board_geometry.h"
#include "render/frame.h"
#include "render_fixture.h"

namespace render_test {
namespace {

class FrameTest : public RenderTest {
 protected:
  // Ring index of every pixel of the ten rings around a board at (L0, T0).
  static std::map<std::pair<int, int>, int> ringPixels(int L0, int T0, int w, int h) {
    std::map<std::pair<int, int>, int> rings;
    for (int i = 0; i < 10; ++i) {
      // Ring i is a rectangle one pixel outside the 16-pixel cells, grown by i on every side. With
      // L0 = -1 and w = 9, ring 0 runs from x = -2 to 143 and ring 9 from x = -11 to 152, so pixel
      // 153 lies outside every ring.
      const int left = L0 - 1 - i, top = T0 - 1 - i, right = L0 + 16 * w + i, bottom = T0 + 16 * h + i;
      // Corners are written by both loops with the same ring index, so the second write is
      // harmless; the rings never overlap because each is one pixel larger than the last.
      for (int x = left; x <= right; ++x) rings[{x, top}] = rings[{x, bottom}] = i;
      for (int y = top; y <= bottom; ++y) rings[{left, y}] = rings[{right, y}] = i;
    }
    return rings;
  }

  // Every canvas pixel is black or the white of its ring's alpha, each drawn once.
  void expectRings(int ox, int oy, int w, int h) {
    canvas->cls();
    render::drawframe(*canvas, *game, ox, oy);
    const auto rings = ringPixels(render::screenOrigin(ox), render::screenOrigin(oy), w, h);
    int wrong = 0, lit = 0;
    for (int y = 0; y < canvasHeight; ++y) {
      for (int x = 0; x < canvasWidth; ++x) {
        const auto ring = rings.find({x, y});
        // The expected level falls by a tenth per ring: ring 0 gives 255, ring 5 gives 128 and
        // ring 9 gives round(25.5) = 26. Pixels outside every ring must stay black.
        const int want = ring == rings.end() ? 0 : static_cast<int>(std::lround(255 * (1.0 - ring->second / 10.0)));
        const uint32_t p = canvas->pixel(x, y);
        // Only the three colour bytes (shifts 0, 8 and 16) are checked, each with a tolerance of
        // one unit for rounding; the top byte is ignored.
        for (int shift = 0; shift <= 16; shift += 8)
          if (std::abs(static_cast<int>((p >> shift) & 0xFF) - want) > 1) ++wrong;
        lit += want != 0;
      }
    }
    EXPECT_EQ(wrong, 0) << "offset " << ox << "," << oy;
    // This fails if an offset moves the whole frame off the canvas, which would otherwise pass
    // with every pixel black.
    EXPECT_GT(lit, 0);
    // drawframe must leave the canvas in its default blend state for whatever is drawn next.
    EXPECT_EQ(canvas->blend(), gfx::Blend::Mask);
    EXPECT_EQ(canvas->alpha(), 1.0f);
  }
};

TEST_F(FrameTest, RingsFadeOutwardsAroundTheBoard) {
  newClassic(9, 9, 10);
  expectRings(0, 0, 9, 9);
  expectRings(-20, -30, 9, 9);
  expectRings(-1, 5, 9, 9);
  // A wider, non-square board checks that the width and the height are applied separately.
  newClassic(30, 15, 99);
  expectRings(-5, -5, 30, 15);
}

TEST_F(FrameTest, InnermostRingAtTheDocumentedPixelsForOffsetZero) {
  newClassic(9, 9, 10);
  canvas->cls();
  render::drawframe(*canvas, *game, 0, 0);
  EXPECT_EQ(canvas->pixel(143, 50) & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(canvas->pixel(50, 143) & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(canvas->pixel(143, 143) & 0xFFFFFFu, 0xFFFFFFu);
  // The last board pixel sits just inside ring 0, so it must stay black.
  EXPECT_EQ(canvas->pixel(142, 142) & 0xFFFFFFu, 0u) << "the board itself is not framed";
  EXPECT_EQ(canvas->pixel(0, 0) & 0xFFFFFFu, 0u) << "ring 0 runs along x = -2 and y = -2";
  EXPECT_EQ(canvas->pixel(153, 50) & 0xFFFFFFu, 0u) << "ten rings only";
}

TEST_F(FrameTest, InfiniteGamesHaveNoFrame) {
  newInfinite();
  canvas->cls();
  render::drawframe(*canvas, *game, -20, -20);
  // Every colour byte of the whole canvas must still be zero after the call.
  EXPECT_EQ(rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight),
            std::vector<uint32_t>(static_cast<std::size_t>(canvasWidth) * canvasHeight, 0u));
}

}  // namespace
}  // namespace render_test
