#include <set>
#include <string>

#include "classic_play.h"
#include "render/board_drawing.h"
#include "render/cell_drawing.h"
#include "render/chunk_drawing.h"
#include "render/chunk_picture.h"
#include "render/level_background.h"
#include "render_fixture.h"

namespace render_test {
namespace {

constexpr gfx::Pixel marker = 0xFF123456u;

class PictureCacheTest : public RenderTest {
 protected:
  // The chunk drawn live at the canvas origin and grabbed, as a picture.
  gfx::Image grabbedLive(game::minesweeper& chunk) {
    canvas->cls();
    canvas->setColor(255, 255, 255);
    render::draw(chunk, 0, 0, chunk.index->gameover, 1);
    gfx::Image grabbed(80, 80, 1);
    canvas->grab(grabbed, 0, 0);
    return grabbed;
  }

  static std::vector<gfx::Pixel> pixelsOf(const gfx::Image& image) {
    return {image.frame(0), image.frame(0) + image.width() * image.height()};
  }

  void markEveryPicture() {
    for (auto& chunk : game->gridlist) render::pictureOf(*chunk)->frame(0)[0] = marker;
  }

  std::set<game::minesweeper*> redrawnPictures() {
    std::set<game::minesweeper*> redrawn;
    for (auto& chunk : game->gridlist)
      if (render::pictureOf(*chunk)->frame(0)[0] != marker) redrawn.insert(chunk.get());
    return redrawn;
  }

  std::set<game::minesweeper*> staleChunks() {
    std::set<game::minesweeper*> stale;
    for (auto& chunk : game->gridlist)
      if (chunk->updated) stale.insert(chunk.get());
    return stale;
  }

  std::set<game::minesweeper*> allChunks() {
    std::set<game::minesweeper*> all;
    for (auto& chunk : game->gridlist) all.insert(chunk.get());
    return all;
  }
};

TEST_F(PictureCacheTest, OffscreenPicturesMatchDrawingAtTheOriginAndGrabbing) {
  for (int grey : {0, 1}) {
    settings::options.reducedColors = grey;
    newClassic(16, 16, 40);
    game->reveal(boardPixel(7), boardPixel(7));
    game->mark(boardPixel(0), boardPixel(0));
    render::renderFrame(*game);
    for (auto& chunk : game->gridlist)
      EXPECT_EQ(pixelsOf(*render::pictureOf(*chunk)), pixelsOf(grabbedLive(*chunk))) << "grey " << grey;
    stepOnAMine(*game);
    for (auto& chunk : game->gridlist)
      EXPECT_EQ(pixelsOf(*render::pictureOf(*chunk)), pixelsOf(grabbedLive(*chunk))) << "after the loss";
  }
}

TEST_F(PictureCacheTest, PreparedBlankPicturesMatchDrawingAtTheOriginAndGrabbing) {
  for (int level : {0, 5, 12, 15, 27, 49}) {
    canvas->cls();
    render::drawblank(0, 0, 5, 5, level, 0);
    gfx::Image grabbed(80, 80, 1);
    canvas->grab(grabbed, 0, 0);
    EXPECT_EQ(pixelsOf(render::blankChunkImages[level]), pixelsOf(grabbed)) << level;
  }
  settings::options.reducedColors = 1;
  canvas->cls();
  render::drawblank(0, 0, 5, 5, 30, 1);
  gfx::Image grabbed(80, 80, 1);
  canvas->grab(grabbed, 0, 0);
  EXPECT_EQ(pixelsOf(render::greyBlankChunk), pixelsOf(grabbed));
}

TEST_F(PictureCacheTest, ARevealRefreshesOnlyTheChunksItTouched) {
  newClassic(30, 15, 99);
  game->reveal(boardPixel(14), boardPixel(7));
  render::renderFrame(*game);
  // A numbered, covered safe cell: its reveal uncovers it alone.
  int cx = 0, cy = 0;
  auto findNumberedCell = [&] {
    for (cy = 0; cy < 15; ++cy)
      for (cx = 0; cx < 30; ++cx) {
        const game::cell& c = cellAt(*game, cx, cy);
        if (!c.mine && !c.uncovered && minesAround(*game, cx, cy) > 0) return true;
      }
    return false;
  };
  ASSERT_TRUE(findNumberedCell());
  markEveryPicture();
  game->reveal(boardPixel(cx), boardPixel(cy));
  const auto stale = staleChunks();
  ASSERT_EQ(stale, std::set<game::minesweeper*>{game->getgrid(cx / 5, cy / 5)});
  render::renderFrame(*game);
  EXPECT_EQ(redrawnPictures(), stale);
  EXPECT_TRUE(staleChunks().empty());
}

TEST_F(PictureCacheTest, LossAndWinRefreshEveryPicture) {
  newClassic(30, 15, 99);
  game->reveal(boardPixel(14), boardPixel(7));
  render::renderFrame(*game);
  markEveryPicture();
  stepOnAMine(*game);
  ASSERT_EQ(game->gameover, 1);
  EXPECT_EQ(redrawnPictures(), allChunks()) << "the loss redraws at once, before the next frame";

  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  render::renderFrame(*game);
  markEveryPicture();
  playToWin(*game);
  ASSERT_EQ(game->win, 1);
  EXPECT_EQ(redrawnPictures(), allChunks());
}

TEST_F(PictureCacheTest, CachingOffDrawsLiveAndKeepsNoPicture) {
  newInfinite(10);
  render::renderFrame(*game);
  const auto cachedFrame = rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight);
  settings::options.cacheGraphics = 0;
  render::renderFrame(*game);
  EXPECT_EQ(rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight), cachedFrame);
  EXPECT_EQ(render::pictureOf(*game->origin), nullptr);
  EXPECT_TRUE(staleChunks().empty());

  newInfinite(10);
  for (auto& chunk : game->gridlist) EXPECT_EQ(chunk->image, nullptr);
  render::renderFrame(*game);
  for (auto& chunk : game->gridlist) EXPECT_EQ(chunk->image, nullptr);
  EXPECT_EQ(rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight), cachedFrame);
}

TEST_F(PictureCacheTest, APictureCreatedWhileDrawingIsDrawnLiveThatFrame) {
  newInfinite(10);
  render::renderFrame(*game);
  game::minesweeper& chunk = *game->origin;
  const gfx::Image expected = grabbedLive(chunk);
  chunk.image.reset();
  chunk.updated = 0;
  canvas->cls();
  render::draw(chunk, 0, 0, 0, 0);
  EXPECT_EQ(rgbRegion(*canvas, 0, 0, 80, 80), rgbOnBlack(expected));
  ASSERT_NE(render::pictureOf(chunk), nullptr);
  EXPECT_EQ(chunk.updated, 1);
  render::renderFrame(*game);
  EXPECT_EQ(pixelsOf(*render::pictureOf(chunk)), pixelsOf(expected));
}

TEST_F(PictureCacheTest, PicturesNeverKeepAPressedLook) {
  settings::options.reducedColors = 1;
  newClassic(9, 9, 10);
  render::pointer = {8, 8, 1, 0, 0};  // over cell (0, 0) of a picture drawn at the origin
  game->origin->updated = 1;
  render::doimageupdate(*game->origin, 0);
  gfx::Graphics shown(80, 80);
  shown.drawImage(*render::pictureOf(*game->origin), 0, 0);
  EXPECT_EQ(rgbRegion(shown, 0, 0, 16, 16), rgbOnBlack(render::tileSheets[1], 0));
  EXPECT_EQ(game->origin->map[0][0].selecting, 0);
}

TEST_F(PictureCacheTest, ChunksNearAHeldButtonAreDrawnLiveWithThePressedLook) {
  settings::options.reducedColors = 1;
  newClassic(9, 9, 10);
  render::view = {-100, -50};  // board pixel 0 at (100, 50)
  render::pointer = {110, 60, 1, 0, 0};
  render::renderFrame(*game);
  EXPECT_EQ(rgbRegion(*canvas, 100, 50, 16, 16), rgbOnBlack(render::tileSheets[1], 1));
  EXPECT_EQ(rgbRegion(*canvas, 116, 50, 16, 16), rgbOnBlack(render::tileSheets[1], 0));
  EXPECT_EQ(render::pictureOf(*game->origin)->frame(0)[0] & 0xFFFFFFu, rgbOnBlack(render::tileSheets[1], 0)[0]);
}

class RecordingProgress : public game::ProgressDisplay {
 public:
  void setStatus(const char* text) override { status = text; }
  void show(double fraction) override { shown.push_back(fraction); }
  void hide() override { ++hidden; }
  std::string status;
  std::vector<double> shown;
  int hidden = 0;
};

TEST_F(PictureCacheTest, LongRefreshesReportProgress) {
  newClassic(30, 15, 99);
  RecordingProgress progress;
  game::services().progress = &progress;
  game::resetProgressDeadline();
  fakeNow += 1500;
  render::doimageupdate(*game, 1);
  EXPECT_EQ(progress.status, "Caching image data...");
  ASSERT_FALSE(progress.shown.empty());
  EXPECT_EQ(progress.shown.front(), 0.0);
  for (double f : progress.shown) EXPECT_LT(f, 1.0);
  EXPECT_EQ(progress.hidden, 1);
  EXPECT_TRUE(staleChunks().empty());
}

}  // namespace
}  // namespace render_test
