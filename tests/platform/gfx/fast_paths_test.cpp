/*
 * Checks two specialised drawing calls against the general ones on identical canvases:
 * drawVerticalLine against drawLine with equal x, and drawOpaqueImageRect against drawImageRect in
 * Mask mode with a white colour. Both canvases get the same gradient, viewport and drawing state.
 * Their back buffers must match exactly across reversed, off-canvas and clipped inputs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/graphics.h"

namespace {

// A canvas whose every pixel differs, so a misplaced or doubled blend shows.
void paintGradient(gfx::Graphics& g) {
  // In Mask mode, 1 × 1 rects write each colour as given and opaque.
  g.setBlend(gfx::Blend::Mask);
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x) {
      g.setColor(x * 9 % 256, y * 7 % 256, (x + y) * 5 % 256);
      g.drawRect(x, y, 1, 1);
    }
}

struct Column {
  int x, y0, y1;
};

TEST(VerticalLine, SamePixelsAsTheSteppedLineInEveryModeAndClip) {
  // The columns include reversed ends, a single pixel, x just off each side, spans wholly above or
  // below, and ends far beyond the canvas that clipping must cut down.
  const Column columns[] = {{5, 2, 20},  {5, 20, 2},  {0, -10, 40}, {31, 3, 3},   {-1, 0, 10},
                            {32, 0, 10}, {7, -9, -1}, {7, 24, 90},  {12, -2000000000, 2000000000}};
  const gfx::Blend modes[] = {gfx::Blend::Mask, gfx::Blend::Alpha, gfx::Blend::Light, gfx::Blend::Shade};
  for (gfx::Blend mode : modes) {
    for (float alpha : {1.0f, 0.7f, 0.1f}) {
      for (bool viewport : {false, true}) {
        for (const Column& c : columns) {
          gfx::Graphics stepped(32, 24), column(32, 24);
          for (gfx::Graphics* g : {&stepped, &column}) {
            paintGradient(*g);
            // The viewport covers columns 3..22 and rows 4..13 inside the 32 × 24 canvas.
            if (viewport) g->setViewport(3, 4, 20, 10);
            g->setBlend(mode);
            g->setAlpha(alpha);
            g->setColor(200, 100, 50);
          }
          stepped.drawLine(c.x, c.y0, c.x, c.y1);
          column.drawVerticalLine(c.x, c.y0, c.y1);
          EXPECT_EQ(stepped.backBuffer(), column.backBuffer())
              << "mode " << static_cast<int>(mode) << " alpha " << alpha << " column " << c.x << "," << c.y0 << ","
              << c.y1 << (viewport ? " in a viewport" : "");
        }
      }
    }
  }
}

TEST(OpaqueImageRect, SamePixelsAsTheMaskedDrawOfAnOpaqueImage) {
  gfx::Image picture(20, 12, 2);
  for (int f = 0; f < 2; ++f)
    for (int i = 0; i < 20 * 12; ++i) picture.frame(f)[i] = gfx::argb(255, i % 256, (i * 3 + f * 50) % 256, 7);
  struct Placement {
    int x, y, sx, sy, sw, sh, frame;
  };
  // The placements include ones partly or wholly off the canvas, sources larger than or starting
  // before the image, frame 2 of a two-frame image, and a zero-width source.
  const Placement placements[] = {{3, 4, 0, 0, 20, 12, 0},  {-5, -3, 0, 0, 20, 12, 1}, {25, 15, 0, 0, 20, 12, 0},
                                  {2, 2, 4, 3, 30, 30, 1},  {2, 2, -4, -3, 10, 10, 0}, {40, 2, 0, 0, 20, 12, 0},
                                  {2, 2, 0, 0, 20, 12, 2},  {0, 0, 0, 0, 0, 5, 0}};
  for (bool viewport : {false, true}) {
    for (const Placement& p : placements) {
      gfx::Graphics masked(32, 24), copied(32, 24);
      for (gfx::Graphics* g : {&masked, &copied}) {
        paintGradient(*g);
        if (viewport) g->setViewport(3, 4, 20, 10);
        g->setBlend(gfx::Blend::Mask);
        // With a white colour, the Mask draw copies image colours untinted, since 255 · v / 255 =
        // v.
        g->setColor(255, 255, 255);
      }
      masked.drawImageRect(picture, p.x, p.y, p.sx, p.sy, p.sw, p.sh, p.frame);
      copied.drawOpaqueImageRect(picture, p.x, p.y, p.sx, p.sy, p.sw, p.sh, p.frame);
      EXPECT_EQ(masked.backBuffer(), copied.backBuffer())
          << p.x << "," << p.y << " source " << p.sx << "," << p.sy << "," << p.sw << "," << p.sh << " frame " << p.frame
          << (viewport ? " in a viewport" : "");
    }
  }
}

}  // namespace
