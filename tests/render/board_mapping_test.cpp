#include <cstdlib>

#include "render/board_drawing.h"
#include "render/board_geometry.h"
#include "render/chunk_picture.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// Rows above the HUD's labels.
constexpr int boardRows = canvasHeight - 75;

class BoardMappingTest : public RenderTest {
 protected:
  void renderAt(double scrollX, double scrollY) {
    view = {scrollX, scrollY};
    renderFrame(*game);
    renderFrame(*game);
  }

  // What the picture at chunk-grid position (gx, gy) of an infinite game
  // should be. A chunk gets its picture when a second frame shows it, so
  // after two frames of one view one without a picture lies off the canvas
  // and counts as blank.
  const gfx::Image& expectedPicture(int gx, int gy) {
    game::minesweeper* chunk = game->getgrid(gx, gy);
    if (chunk && pictureOf(*chunk)) return *pictureOf(*chunk);
    return renderer->blankPictures().forLevel(game->levelorigin + std::abs(gx) + std::abs(gy), false);
  }

  // The canvas composed by hand: every chunk position's picture at its place.
  std::vector<uint32_t> composedInfinite(int L0, int T0, int w, int h) {
    gfx::Graphics reference(w, h);
    for (int gy = -8; gy <= 8; ++gy)
      for (int gx = -8; gx <= 8; ++gx) reference.drawImage(expectedPicture(gx, gy), L0 + 80 * gx, T0 + 80 * gy);
    return rgbRegion(reference, 0, 0, w, boardRows);
  }
};

TEST_F(BoardMappingTest, OffsetsMapBoardPixelZeroWithTheOnePixelStep) {
  newInfinite();
  struct Mapping {
    double scroll;
    int origin;
  };
  const Mapping mappings[] = {{0, -1}, {-1, 1}, {79, -80}, {0.9, -1}, {-0.9, -1}, {-1.5, 1}, {-120, 120}, {37, -38}};
  for (const Mapping& m : mappings) {
    renderAt(m.scroll, m.scroll);
    EXPECT_EQ(rgbRegion(*canvas, 0, 0, canvasWidth, boardRows),
              composedInfinite(m.origin, m.origin, canvasWidth, canvasHeight))
        << "scroll " << m.scroll;
  }
  EXPECT_EQ(render::screenOrigin(0), -1);
  EXPECT_EQ(render::screenOrigin(-1), 1);
  EXPECT_EQ(render::screenOrigin(79), -80);
}

TEST_F(BoardMappingTest, OffsetSeventyNineStartsChunkColumnOneAtTheLeftEdge) {
  newInfinite();
  renderAt(79, 0);
  const gfx::Image& columnOne = expectedPicture(1, 0);
  const auto shown = rgbRegion(*canvas, 0, 0, 80, 79);
  gfx::Graphics reference(80, 80);
  reference.drawImage(columnOne, 0, -1);
  EXPECT_EQ(shown, rgbRegion(reference, 0, 0, 80, 79));
}

TEST_F(BoardMappingTest, AWiderCanvasShowsChunkColumnsZeroToSixAndRowsZeroToFour) {
  makeRenderer(500, 375);
  const gfx::Graphics& wide = *canvas;
  newInfinite();
  renderAt(0, 0);
  gfx::Graphics reference(500, 375);
  for (int gy = 0; gy <= 4; ++gy)
    for (int gx = 0; gx <= 6; ++gx) reference.drawImage(expectedPicture(gx, gy), -1 + 80 * gx, -1 + 80 * gy);
  EXPECT_EQ(rgbRegion(wide, 0, 0, 500, 375 - 75), rgbRegion(reference, 0, 0, 500, 375 - 75));
  // The last column and row shown stop one pixel short of the next chunk.
  EXPECT_NE(wide.pixel(499, 100) & 0xFFFFFFu, 0u);
  EXPECT_NE(wide.pixel(100, 300) & 0xFFFFFFu, 0u);
}

TEST_F(BoardMappingTest, BlankPositionsShowTheirDensityLevel) {
  newInfinite(10);
  ASSERT_EQ(game->getgrid(3, -2), nullptr);
  // Chunk (3, -2) at the canvas's top-left: -ox - 1 + 240 = 0 and -oy - 160 = 0.
  renderAt(239, -160);
  EXPECT_EQ(rgbRegion(*canvas, 0, 0, 80, 80), rgbOnBlack(renderer->blankPictures().blankChunkImages[15]));

  for (int gx : {39, 30, 95}) {
    ASSERT_EQ(game->getgrid(gx, 9), nullptr);
    renderAt(80 * gx - 1, 80 * 9 - 1);  // board pixel of chunk (gx, 9) at (0, 0)
    EXPECT_EQ(rgbRegion(*canvas, 0, 0, 80, 80), rgbOnBlack(renderer->blankPictures().blankChunkImages[49])) << gx;
  }
}

TEST_F(BoardMappingTest, GreyModeShowsOneBlankPictureForEveryLevel) {
  options.reducedColors = 1;
  newInfinite(10);
  for (int gx : {3, 12, 60}) {
    ASSERT_EQ(game->getgrid(gx, 2), nullptr);
    renderAt(80 * gx - 1, 80 * 2 - 1);
    EXPECT_EQ(rgbRegion(*canvas, 0, 0, 80, 80), rgbOnBlack(renderer->blankPictures().greyBlankChunk)) << gx;
  }
}

TEST_F(BoardMappingTest, BlankAreasNearAHeldButtonAreDrawnCellByCell) {
  options.reducedColors = 1;
  newClassic(9, 9, 10);
  // Mouse over blank area (3, 1) at (239, 79), in its cell (3, 1) at (287, 95).
  pointer = {300, 100, 1, 0, 0};
  renderAt(0, 0);
  EXPECT_EQ(rgbRegion(*canvas, 287, 95, 16, 16), rgbOnBlack(tileSheet(1), 1));
  EXPECT_EQ(rgbRegion(*canvas, 271, 95, 16, 16), rgbOnBlack(tileSheet(1), 0));
  // An area out of reach of the mouse keeps the prepared picture.
  EXPECT_EQ(rgbRegion(*canvas, 399, 159, 80, 80), rgbOnBlack(renderer->blankPictures().greyBlankChunk));
}

TEST_F(BoardMappingTest, WrapAroundBoardRepeatsEvery192Pixels) {
  newClassic(12, 12, 20, 1);
  game->reveal(cellCentre(5), cellCentre(5));
  renderAt(0, 0);
  // The frame of the playable copy lies on columns and rows 191 to 200.
  int compared = 0;
  for (int y = 0; y < 180; ++y) {
    for (int x = 0; x + 192 < canvasWidth; ++x) {
      if ((x >= 191 && x <= 200) || (x + 192 >= 191 && x + 192 <= 200)) continue;
      ASSERT_EQ(canvas->pixel(x, y), canvas->pixel(x + 192, y)) << x << "," << y;
      ++compared;
    }
  }
  for (int y = 10; y + 192 < boardRows; ++y)
    for (int x = 0; x < 180; ++x) ASSERT_EQ(canvas->pixel(x, y), canvas->pixel(x, y + 192)) << x << "," << y;
  EXPECT_GT(compared, 10000);
}

TEST_F(BoardMappingTest, HugeOrInvalidOffsetsDrawWithoutOverflow) {
  newInfinite();
  for (double scroll : {1e300, -1e300, 2147483647.0, -2147483648.0}) {
    renderAt(scroll, -scroll);
    EXPECT_EQ(rgbRegion(*canvas, 0, 0, 80, 80).size(), 6400u);
  }
  EXPECT_EQ(render::viewOffset(-1.9), -1);
  EXPECT_EQ(render::viewOffset(1.9), 1);
}

}  // namespace
}  // namespace render_test
