/*
 * Tests Graphics drawing on small canvases. It covers image draws in every blend mode against a
 * per-pixel reference, rectangle and line clipping to the viewport, default state and clamping,
 * drawing into an Image target, and grabbing canvas pixels into images. Most tests compare the
 * back buffer, or the set of non-black pixels, with a result computed independently in the test,
 * so a clipping or stepping change that moves one pixel fails. A fresh Graphics starts with an
 * opaque black buffer, white colour, alpha 1 and Mask blend, which litPixels and many expectations
 * rely on.
 */
#include "platform/gfx/graphics.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "support/png_writer.h"

namespace gfx {
namespace {

constexpr int canvasW = 12, canvasH = 10;

// A background every blend mode visibly changes.
void paintBackground(Graphics& g) {
  // Each pixel gets its own colour, with x · 20 up to 220 and y · 25 up to 225 on the 12 × 10
  // canvas. White is restored at the end for later draws.
  for (int y = 0; y < canvasH; ++y)
    for (int x = 0; x < canvasW; ++x) {
      g.setColor(x * 20, y * 25, 90);
      g.drawRect(x, y, 1, 1);
    }
  g.setColor(255, 255, 255);
}

// Two 5 x 4 frames with opaque, half and fully transparent pixels.
Image sampleImage() {
  Image image(5, 4, 2);
  for (int f = 0; f < 2; ++f)
    for (int i = 0; i < 20; ++i) {
      // i % 5 == 0 gives alpha 0, which is the left column; otherwise i % 7 == 0 gives 100, i % 4
      // == 0 gives 200, and the rest get 255. For example, i = 14 gets 100 and i = 8 gets 200.
      const uint32_t alpha = i % 5 == 0 ? 0 : i % 7 == 0 ? 100 : i % 4 == 0 ? 200 : 255;
      image.frame(f)[i] = argb(alpha, 10 + i * 12, 240 - i * 9, f ? 30 : 200);
    }
  return image;
}

// The plain definition: every pixel of the source rectangle checked on its own.
std::vector<Pixel> referenceDraw(std::vector<Pixel> canvas, const Rect& viewport, const Image& image, int x, int y,
                                 const Rect& src, int frame, const BlendState& state) {
  // The canvas is taken by value and indexed with canvasW, so it must be a canvasW-wide buffer. A
  // pixel is skipped if it is outside the image or outside the viewport.
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i) {
      const int sx = src.x + i, sy = src.y + j, dx = x + i, dy = y + j;
      if (sx < 0 || sy < 0 || sx >= image.width() || sy >= image.height()) continue;
      if (dx < viewport.x || dy < viewport.y || dx >= viewport.x + viewport.w || dy >= viewport.y + viewport.h)
        continue;
      Pixel& d = canvas[static_cast<std::size_t>(dy) * canvasW + dx];
      d = blendPixel(d, image.frame(frame)[sy * image.width() + sx], state);
    }
  return canvas;
}

struct DrawCase {
  int x, y;
  Rect src;
  Rect viewport;
};

std::vector<DrawCase> drawCases() {
  // Positions and sources mix in-range, partly-off and wholly-off cases. Rect{5, 0, 2, 2} starts
  // past the image's right edge, and Rect{4, 3, 5, 5} keeps only pixel 4,3. In all, 2 viewports ×
  // 10 positions × 5 sources give 100 cases.
  const Rect whole{0, 0, canvasW, canvasH}, inner{2, 3, 6, 4};
  const Rect all{0, 0, 5, 4};
  std::vector<DrawCase> cases;
  for (const Rect& viewport : {whole, inner})
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {3, 2}, {-2, 1}, {9, 7}, {-4, -3}, {10, -2}, {-5, 0}, {12, 0}, {0, 10}, {4, -4}, {6, 5}})
      for (const Rect& src : {all, Rect{1, 1, 3, 2}, Rect{-2, -1, 9, 9}, Rect{4, 3, 5, 5}, Rect{5, 0, 2, 2}})
        cases.push_back({x, y, src, viewport});
  return cases;
}

TEST(DrawImage, EveryModeClipsLikeThePlainDefinition) {
  const Image image = sampleImage();
  const uint32_t colours[][3] = {{255, 255, 255}, {128, 255, 255}};
  for (Blend mode : {Blend::Mask, Blend::Alpha, Blend::Light, Blend::Shade})
    for (const auto& c : colours)
      for (const auto& dc : drawCases()) {
        Graphics g(canvasW, canvasH);
        paintBackground(g);
        g.setViewport(dc.viewport.x, dc.viewport.y, dc.viewport.w, dc.viewport.h);
        g.setBlend(mode);
        g.setColor(int(c[0]), int(c[1]), int(c[2]));
        g.setAlpha(0.6f);
        const auto expected = referenceDraw(g.backBuffer(), dc.viewport, image, dc.x, dc.y, dc.src, 1,
                                            BlendState{mode, c[0], c[1], c[2], 0.6f});
        // Frame 1 is drawn with global alpha 0.6 and two colours, so tinting and alpha both take
        // effect.
        g.drawImageRect(image, dc.x, dc.y, dc.src.x, dc.src.y, dc.src.w, dc.src.h, 1);
        // On a mismatch, the actual image is saved before the assertion stops the test.
        if (g.backBuffer() != expected) testsupport::writePng("draw_image_actual.png", g);
        ASSERT_EQ(g.backBuffer(), expected) << "mode " << int(mode) << " at " << dc.x << "," << dc.y << " src "
                                            << dc.src.x << "," << dc.src.y << " " << dc.src.w << "x" << dc.src.h
                                            << " viewport " << dc.viewport.x;
      }
}

TEST(DrawImage, DrawsTheWholeFrameAtItsPosition) {
  Graphics g(canvasW, canvasH);
  // Pixels left unset are expected to draw as transparent: pixel 5,5 comes from frame 1 index 1,
  // which was never set, and the canvas stays black there.
  Image image(2, 2, 2);
  image.frame(1)[0] = 0xFF112233;
  image.frame(1)[3] = 0xFF445566;
  g.drawImage(image, 4, 5, 1);
  EXPECT_EQ(g.pixel(4, 5), 0xFF112233u);
  EXPECT_EQ(g.pixel(5, 6), 0xFF445566u);
  EXPECT_EQ(g.pixel(5, 5), opaqueBlack);  // transparent pixel left alone
  // A missing frame and an empty image are only called; canvas pixel 0,0 must still be black.
  g.drawImage(image, 0, 0, 2);             // no such frame
  g.drawImage(Image(), 0, 0);
  EXPECT_EQ(g.pixel(0, 0), opaqueBlack);
}

TEST(DrawRect, ClipsToViewportAndTarget) {
  struct Case {
    int x, y, w, h;
    Rect viewport;
  };
  // The cases include empty and negative sizes and extreme values. INT_MIN + INT_MAX is −1, so
  // that rect ends before pixel 0 and draws nothing; INT_MAX as x starts past the canvas.
  const Case cases[] = {{2, 2, 3, 3, {0, 0, 12, 10}},    {-3, -3, 5, 5, {0, 0, 12, 10}},
                        {10, 8, 9, 9, {0, 0, 12, 10}},   {-100, 4, 1000, 1, {0, 0, 12, 10}},
                        {1, 1, 10, 8, {3, 2, 4, 4}},     {12, 0, 3, 3, {0, 0, 12, 10}},
                        {0, 0, 0, 5, {0, 0, 12, 10}},    {0, 0, -4, 5, {0, 0, 12, 10}},
                        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, {0, 0, 12, 10}},
                        {INT_MAX, 0, INT_MAX, 3, {0, 0, 12, 10}}};
  for (const auto& c : cases) {
    Graphics g(canvasW, canvasH);
    g.setViewport(c.viewport.x, c.viewport.y, c.viewport.w, c.viewport.h);
    g.setColor(9, 8, 7);
    g.drawRect(c.x, c.y, c.w, c.h);
    for (int y = 0; y < canvasH; ++y)
      for (int x = 0; x < canvasW; ++x) {
        // 64-bit sums are used because x + w overflows int in the INT_MAX cases.
        const bool inRect = int64_t{x} >= c.x && int64_t{x} < int64_t{c.x} + c.w && int64_t{y} >= c.y &&
                            int64_t{y} < int64_t{c.y} + c.h;
        const bool inView = x >= c.viewport.x && x < c.viewport.x + c.viewport.w && y >= c.viewport.y &&
                            y < c.viewport.y + c.viewport.h;
        ASSERT_EQ(g.pixel(x, y), inRect && inView ? 0xFF090807u : opaqueBlack)
            << "rect " << c.x << "," << c.y << " " << c.w << "x" << c.h << " at " << x << "," << y;
      }
  }
}

TEST(Viewport, IsIntersectedWithTheTarget) {
  Graphics g(canvasW, canvasH);
  // A viewport larger than the canvas is cut down to it; one wholly outside becomes zero area and
  // blocks all drawing.
  g.setViewport(-5, -5, 100, 100);
  EXPECT_EQ(g.viewport().x, 0);
  EXPECT_EQ(g.viewport().y, 0);
  EXPECT_EQ(g.viewport().w, canvasW);
  EXPECT_EQ(g.viewport().h, canvasH);
  g.setViewport(20, 20, 5, 5);
  EXPECT_EQ(g.viewport().w * g.viewport().h, 0);
  g.drawRect(0, 0, canvasW, canvasH);
  EXPECT_EQ(g.pixel(0, 0), opaqueBlack);
}

TEST(Graphics, DefaultsAndClamping) {
  Graphics g(4, 3);
  int r, gr, b;
  g.getColor(r, gr, b);
  // Colour components are capped at 255, as the clamping below shows, so a sum of 765 means white.
  EXPECT_EQ(r + gr + b, 3 * 255);
  EXPECT_EQ(g.alpha(), 1.0f);
  EXPECT_EQ(g.blend(), Blend::Mask);
  for (Pixel p : g.backBuffer()) EXPECT_EQ(p, opaqueBlack);
  g.setColor(-4, 300, 7);
  g.getColor(r, gr, b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(gr, 255);
  EXPECT_EQ(b, 7);
  // Alpha is clamped into 0..1 in both directions.
  g.setAlpha(2.0f);
  EXPECT_EQ(g.alpha(), 1.0f);
  g.setAlpha(-1.0f);
  EXPECT_EQ(g.alpha(), 0.0f);
  g.setColor(255, 255, 255);
  g.setBlend(Blend::Alpha);
  g.setAlpha(1.0f);
  g.drawRect(0, 0, 4, 3);
  // cls restores opaque black after an opaque white Alpha draw.
  g.cls();
  for (Pixel p : g.backBuffer()) EXPECT_EQ(p, opaqueBlack);
}

// A pixel counts as drawn when it differs from opaque black, the value of a fresh canvas.
std::set<std::pair<int, int>> litPixels(const Graphics& g) {
  std::set<std::pair<int, int>> lit;
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x)
      if (g.pixel(x, y) != opaqueBlack) lit.insert({x, y});
  return lit;
}

TEST(DrawLine, IncludesBothEndsAndSteps) {
  using Pixels = std::set<std::pair<int, int>>;
  struct Case {
    int x0, y0, x1, y1;
    Pixels expected;
  };
  // For {0,0,4,2}, the minor offset is i · 2 / 4 with halves rounded up, giving 0, 1, 1, 2, 2 for
  // i = 0..4. The last case starts off-canvas at −2,0 and keeps only 0,2 and 1,3.
  const Case cases[] = {
      {1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {4, 2, 1, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
      {3, 0, 3, 2, {{3, 0}, {3, 1}, {3, 2}}},
      {5, 5, 5, 5, {{5, 5}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
      {-2, 0, 1, 3, {{0, 2}, {1, 3}}},
  };
  for (const auto& c : cases) {
    Graphics g(canvasW, canvasH);
    g.drawLine(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(litPixels(g), c.expected) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
  }
}

TEST(DrawLine, BlendsEveryPixelOnce) {
  Graphics g(canvasW, canvasH);
  g.setBlend(Blend::Alpha);
  // Half-alpha white over black gives 0x80 on every lit pixel, and a pixel blended twice would
  // come out brighter. The three lines share no pixel, so 12 + 8 + 9 = 29 pixels are expected.
  g.setAlpha(0.5f);
  g.drawLine(0, 0, 11, 0);
  g.drawLine(2, 9, 9, 2);
  g.drawLine(0, 9, 0, 1);
  for (const auto& [x, y] : litPixels(g)) EXPECT_EQ(g.pixel(x, y), 0xFF808080u) << x << "," << y;
  EXPECT_EQ(litPixels(g).size(), 12u + 8u + 9u);
}

// Pixels of a line by the closed form of the stepping, each checked against the clip.
std::set<std::pair<int, int>> referenceLine(int x0, int y0, int x1, int y1, const Rect& clip) {
  // 64-bit arithmetic keeps the differences between far-apart ends from overflowing.
  const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
  // Ties go to x, so a 45° line steps in x.
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int64_t n = xMajor ? std::abs(dx) : std::abs(dy), k = xMajor ? std::abs(dy) : std::abs(dx);
  std::set<std::pair<int, int>> out;
  for (int64_t i = 0; i <= n; ++i) {
    // The minor offset is i · k / n rounded with halves up, computed as (2ik + n) / (2n). When n =
    // 0 the line is a single point.
    const int64_t minor = n ? (2 * i * k + n) / (2 * n) : 0;
    // Offsets are measured from the start point, and the signs of dx and dy choose the step
    // direction.
    const int64_t x = xMajor ? x0 + (dx < 0 ? -i : i) : x0 + (dx < 0 ? -minor : minor);
    const int64_t y = xMajor ? y0 + (dy < 0 ? -minor : minor) : y0 + (dy < 0 ? -i : i);
    if (x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h)
      out.insert({static_cast<int>(x), static_cast<int>(y)});
  }
  return out;
}

TEST(DrawLine, ClippedLinesKeepTheirPixels) {
  const Rect viewport{2, 1, 7, 6};
  // Most ends lie far outside the 7 × 6 viewport at 2,1, so a clipped line must still hit exactly
  // the pixels of the unclipped stepping.
  const int ends[][4] = {{-30, -7, 40, 19},  {40, 19, -30, -7}, {-5, 12, 14, -9},  {3, -100, 7, 100},
                         {-100, 3, 100, 6},  {8, 0, 0, 8},      {-3, 4, 30, 5},    {5, 3, 6, -40},
                         {11, 9, -1, 0},     {0, 0, 1, 20},     {20, 20, 30, 30},  {-50, 2, -1, 3},
                         {1, 1, 9, 6},       {2, 6, 8, 1},      {-7, -7, 20, 20},  {-1000, 0, 1000, 7}};
  for (const auto& e : ends) {
    Graphics g(canvasW, canvasH);
    g.setViewport(viewport.x, viewport.y, viewport.w, viewport.h);
    g.drawLine(e[0], e[1], e[2], e[3]);
    EXPECT_EQ(litPixels(g), referenceLine(e[0], e[1], e[2], e[3], viewport))
        << e[0] << "," << e[1] << " to " << e[2] << "," << e[3];
  }
}

TEST(DrawLine, ExtremeCoordinatesStayInBounds) {
  Graphics g(canvasW, canvasH);
  // The horizontal and vertical lines must light their whole row and column. The diagonals are
  // only drawn; none of their pixels is checked.
  g.drawLine(INT_MIN, 4, INT_MAX, 4);
  g.drawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  g.drawLine(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
  g.drawLine(3, INT_MIN, 3, INT_MAX);
  for (int x = 0; x < canvasW; ++x) EXPECT_NE(g.pixel(x, 4), opaqueBlack);
  for (int y = 0; y < canvasH; ++y) EXPECT_NE(g.pixel(3, y), opaqueBlack);
}

// A little scene of every primitive, for comparing targets.
void drawScene(Graphics& g, const Image& image) {
  // The scene ends in Mask, white, alpha 1, so both Graphics that run it are left in the same
  // state.
  g.cls();
  g.setBlend(Blend::Mask);
  g.setColor(100, 150, 200);
  g.drawRect(1, 1, 10, 6);
  g.setColor(255, 255, 255);
  g.drawImage(image, 2, 2, 0);
  g.setBlend(Blend::Alpha);
  g.setAlpha(0.4f);
  g.drawImage(image, 6, 3, 1);
  g.setBlend(Blend::Shade);
  g.setColor(128, 255, 128);
  g.drawRect(0, 0, 8, 4);
  g.setBlend(Blend::Light);
  g.setColor(64, 64, 64);
  g.setAlpha(1.0f);
  g.drawLine(0, 7, 11, 2);
  g.setBlend(Blend::Mask);
  g.setColor(255, 255, 255);
}

TEST(SetTarget, DrawingOffScreenEqualsDrawingAtTheOriginThenGrabbing) {
  const Image image = sampleImage();
  Graphics onScreen(30, 20);
  drawScene(onScreen, image);
  // grabbed is a 12 × 10 image taken from the top-left corner of the 30 × 20 screen.
  Image grabbed(canvasW, canvasH);
  onScreen.grab(grabbed, 0, 0);

  Graphics g(30, 20);
  Image offScreen(canvasW, canvasH, 2);
  // Drawing goes to frame 1. The viewport takes the image size until resetTarget restores 30 × 20.
  g.setTarget(offScreen, 1);
  EXPECT_EQ(g.viewport().w, canvasW);
  EXPECT_EQ(g.viewport().h, canvasH);
  drawScene(g, image);
  g.resetTarget();
  // After applyMask, frame 1 must equal the grabbed frame. Frame 0 must still be all zero and the
  // screen all black, so the drawing reached neither.
  offScreen.applyMask();
  EXPECT_EQ(g.viewport().w, 30);
  for (Pixel p : g.backBuffer()) ASSERT_EQ(p, opaqueBlack);
  for (int i = 0; i < canvasW * canvasH; ++i) {
    ASSERT_EQ(offScreen.frame(1)[i], grabbed.frame(0)[i]) << "pixel " << i;
    ASSERT_EQ(offScreen.frame(0)[i], 0u);
  }
}

TEST(SetTarget, ImageResultsAreOpaqueForMaskAndAlpha) {
  Graphics g(4, 4);
  Image target(3, 1);
  g.setTarget(target);
  g.setBlend(Blend::Alpha);
  g.setAlpha(0.5f);
  g.drawRect(0, 0, 1, 1);
  g.setBlend(Blend::Mask);
  g.drawRect(1, 0, 1, 1);
  g.setBlend(Blend::Light);
  g.drawRect(2, 0, 1, 1);
  // On a zero, transparent pixel, Alpha and Mask give opaque results (0x80 from half white), while
  // Light keeps the destination alpha of 0.
  EXPECT_EQ(target.frame(0)[0], 0xFF808080u);
  EXPECT_EQ(target.frame(0)[1], 0xFFFFFFFFu);
  EXPECT_EQ(target.frame(0)[2], 0x00808080u);
}

TEST(Grab, MasksBlackAndLeavesOutsideTransparent) {
  Graphics g(4, 3);
  g.setColor(10, 20, 30);
  // The canvas has colour c in columns 1..3, with a black hole at 2,1.
  g.drawRect(1, 0, 3, 3);
  g.setColor(0, 0, 0);
  g.drawRect(2, 1, 1, 1);
  Image picture(3, 3, 2);
  picture.frame(1)[0] = 0xFFFFFFFF;
  // The grab starts at canvas 2,−1. Picture row 0 reads canvas row −1 and picture column 2 reads x
  // = 4, both outside, so they become 0 and overwrite the white preset at index 0. The black hole
  // lands at picture index 6 and is masked to 0.
  g.grab(picture, 2, -1, 1);
  const Pixel c = 0xFF0A141E;
  const Pixel expected[9] = {0, 0, 0, c, c, 0, 0, c, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(picture.frame(1)[i], expected[i]) << i;
  for (int i = 0; i < 9; ++i) EXPECT_EQ(picture.frame(0)[i], 0u);
  // Grabs from past the canvas and into frame 5 of a two-frame image are only called.
  g.grab(picture, 100, 100, 0);
  g.grab(picture, 0, 0, 5);
}

TEST(Grab, FromTheTargetFrameItself) {
  Graphics g(4, 4);
  Image picture(3, 2);
  for (int i = 0; i < 6; ++i) picture.frame(0)[i] = argb(255, 0, 0, uint32_t(i + 1));
  g.setTarget(picture);
  // The target frame is also the grab destination. Reading one column to the right gives 2, 3,
  // then 0 for the column past the 3-wide target, in each row.
  g.grab(picture, 1, 0);
  const Pixel expected[6] = {0xFF000002, 0xFF000003, 0, 0xFF000005, 0xFF000006, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(picture.frame(0)[i], expected[i]) << i;
}

}  // namespace
}  // namespace gfx
