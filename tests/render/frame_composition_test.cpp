/*
 * Checks that a rendered frame never depends on what the canvas held before. This covers infinite,
 * classic and wrap-around games in colour and grey, in a viewport, without caching and with a
 * pressed mouse. A wrap-around frame must also equal a cleared canvas with every board copy drawn
 * whole and the frame and interface on top. A single transparent picture pixel must make
 * boardCoversCanvas false, so the cleared canvas shows through it.
 */
#include "classic_play.h"
#include "render/board_drawing.h"
#include "render/board_geometry.h"
#include "render/chunk_picture.h"
#include "render/coverage.h"
#include "render/frame.h"
#include "render/hud.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// A frame skips clearing and leaves out the parts of wrap-around copies that
// later copies cover only when that cannot change a pixel.
class FrameCompositionTest : public RenderTest {
 protected:
  // Fills the whole canvas with the leftover colour before rendering, so any pixel the frame fails
  // to paint keeps that colour.
  std::vector<uint32_t> frameOver(uint32_t leftover) {
    canvas->setBlend(gfx::Blend::Mask);
    // Splits 0xRRGGBB into its three channels.
    canvas->setColor(leftover >> 16 & 0xFF, leftover >> 8 & 0xFF, leftover & 0xFF);
    canvas->drawRect(0, 0, canvasWidth, canvasHeight);
    renderFrame(*game);
    return rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight);
  }

  void expectFrameIgnoresLeftovers(const char* what) {
    // Magenta and black leftovers must give identical frames.
    EXPECT_EQ(frameOver(0xFF00FF), frameOver(0x000000)) << what;
  }

  // The wrap-around board as first principles have it: cleared canvas, every
  // copy drawn whole, later copies over earlier ones.
  std::vector<uint32_t> wrapDrawnWhole(int ox, int oy) {
    // Board size in pixels, 16 per cell.
    const int bw = 16 * game->totalwidth, bh = 16 * game->totalheight;
    canvas->cls();
    canvas->setColor(255, 255, 255);
    canvas->setBlend(gfx::Blend::Mask);
    // Copies from far enough up and left that their chunks reach the canvas.
    auto firstCopy = [](int origin, int size) {
      while (origin > -3 * 80) origin -= size;
      return origin;
    };
    for (int y = firstCopy(render::screenOrigin(oy), bh); y < canvasHeight; y += bh)
      for (int x = firstCopy(render::screenOrigin(ox), bw); x < canvasWidth; x += bw)
        render::drawClassicCopy(context(), *game, x, y, canvasWidth, canvasHeight, false, false);
    // The frame and interface are drawn last, above every copy, as a rendered frame has them.
    render::drawframe(*canvas, *game, ox, oy);
    render::drawinterface(context(), *game, gfx::Rect{0, 0, canvasWidth, canvasHeight});
    return rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight);
  }
};

TEST_F(FrameCompositionTest, FramesDoNotDependOnWhatTheCanvasHeld) {
  for (int grey : {0, 1}) {
    options.reducedColors = grey;
    newInfinite(10);
    for (double scroll : {0.0, -1.0, -333.0, 517.0}) {
      view = {scroll, -scroll / 2};
      expectFrameIgnoresLeftovers("infinite");
    }
    newClassic(9, 9, 10);
    // Revealing cell (4, 4) gives the board uncovered cells as well as covered ones.
    game->reveal(boardPixel(4), boardPixel(4));
    view = {-175, -90};
    expectFrameIgnoresLeftovers("classic");
    newClassic(12, 12, 20, 1);
    game->reveal(boardPixel(6), boardPixel(6));
    for (double scroll : {0.0, -1.0, -100.0, 250.0}) {
      view = {scroll, scroll + 30};
      expectFrameIgnoresLeftovers("wrap-around");
    }
    canvas->setViewport(10, 20, 300, 200);
    expectFrameIgnoresLeftovers("wrap-around in a viewport");
    // The viewport is restored so later frames are not clipped.
    canvas->setViewport(0, 0, canvasWidth, canvasHeight);
    options.cacheGraphics = 0;
    expectFrameIgnoresLeftovers("wrap-around without caching");
    // A pressed left button makes cells near the mouse draw live rather than from cached pictures.
    // Resetting the pointer and caching lets the grey pass start like the colour one.
    pointer = {100, 100, 1, 0, 0};
    expectFrameIgnoresLeftovers("wrap-around drawn live near the mouse");
    pointer = {};
    options.cacheGraphics = 1;
  }
}

TEST_F(FrameCompositionTest, WrapAroundCopiesMatchDrawingEveryCopyWhole) {
  newClassic(12, 12, 20, 1);
  game->reveal(boardPixel(6), boardPixel(6));
  // A mark at cell (0, 0) adds an overlay that later copies must draw over correctly.
  game->mark(boardPixel(0), boardPixel(0));
  for (int offset : {0, -1, 37, -150, 191, 400}) {
    // x scrolls by offset and y by its negation, so the two axes cross the wrap at different
    // places.
    view = {static_cast<double>(offset), static_cast<double>(-offset)};
    renderFrame(*game);
    const auto shown = rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight);
    EXPECT_EQ(shown, wrapDrawnWhole(offset, -offset)) << offset;
  }
}

TEST_F(FrameCompositionTest, ATransparentPixelInAPictureShowsTheClearedCanvas) {
  newInfinite(10);
  renderFrame(*game);
  renderFrame(*game);  // the second showing makes the pictures
  // Every canvas pixel is covered by opaque pictures at this point.
  ASSERT_TRUE(render::boardCoversCanvas(context(), *game));
  render::ChunkPicture* picture = renderer->chunkPictures().find(*game->origin);
  // Pixel (10, 10) of the 80-pixel-wide frame 0 is set to 0, which makes it transparent.
  picture->picture.frame(0)[10 * 80 + 10] = 0;
  // Telling the store the picture was redrawn makes it count the new transparency.
  renderer->chunkPictures().redrawn(*picture);
  EXPECT_FALSE(render::boardCoversCanvas(context(), *game));
  // Magenta is painted without clearing, so the frame itself must clear the canvas.
  canvas->setColor(255, 0, 255);
  canvas->drawRect(0, 0, canvasWidth, canvasHeight);
  renderFrame(*game);
  EXPECT_EQ(canvas->pixel(9, 9) & 0xFFFFFFu, 0u);  // picture pixel (10, 10) at offset (-1, -1)
  // Dropping the game releases its pictures, so the transparent count returns to 0.
  replaceGame(nullptr);
  EXPECT_EQ(renderer->chunkPictures().translucent(), 0);
}

}  // namespace
}  // namespace render_test
