/*
 * Tests the cache of 80-by-80 chunk pictures used to draw the board. A picture must equal what
 * drawing the chunk live at the origin and grabbing it gives, and a chunk gets a picture only the
 * second time it is shown. Changed chunks are flagged updated and redrawn on the next frame,
 * chunks near a held button are drawn live, long refreshes report progress, and ChunkPictureCache
 * keeps at most its budget, dropping the least recently drawn. Redraws are detected by writing a
 * marker into each picture's first pixel and later seeing which pictures lost it.
 */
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

// Written into a picture's first pixel; a picture that no longer holds it has been drawn again.
constexpr gfx::Pixel marker = 0xFF123456u;

class PictureCacheTest : public RenderTest {
 protected:
  // The chunk drawn live at the canvas origin and grabbed, as a picture.
  gfx::Image grabbedLive(game::minesweeper& chunk) {
    canvas->cls();
    canvas->setColor(255, 255, 255);
    // The game's gameover flag is passed so that the live drawing shows the same end state the
    // cached picture should.
    render::draw(context(), chunk, 0, 0, chunk.index->gameover, 1);
    gfx::Image grabbed(80, 80, 1);
    // A chunk is 5 cells of 16 pixels, hence an 80-by-80 single-frame grab from the origin.
    canvas->grab(grabbed, 0, 0);
    return grabbed;
  }

  // A chunk gets its picture the second time it is shown.
  void renderTwice(game::minesweeperindex& g) {
    renderFrame(g);
    // The first frame draws each visible chunk live; the second makes its picture.
    renderFrame(g);
  }

  static std::vector<gfx::Pixel> pixelsOf(const gfx::Image& image) {
    // Copies every pixel of frame 0 so that two pictures compare as plain vectors.
    return {image.frame(0), image.frame(0) + image.width() * image.height()};
  }

  void markEveryPicture() {
    for (auto& chunk : game->gridlist) pictureOf(*chunk)->frame(0)[0] = marker;
  }

  std::set<game::minesweeper*> redrawnPictures() {
    std::set<game::minesweeper*> redrawn;
    for (auto& chunk : game->gridlist)
      if (pictureOf(*chunk)->frame(0)[0] != marker) redrawn.insert(chunk.get());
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
    options.reducedColors = grey;
    newClassic(16, 16, 40);
    game->reveal(boardPixel(7), boardPixel(7));
    game->mark(boardPixel(0), boardPixel(0));
    renderTwice(*game);
    for (auto& chunk : game->gridlist)
      EXPECT_EQ(pixelsOf(*pictureOf(*chunk)), pixelsOf(grabbedLive(*chunk))) << "grey " << grey;
    stepOnAMine(*game);
    renderFrame(*game);
    for (auto& chunk : game->gridlist)
      EXPECT_EQ(pixelsOf(*pictureOf(*chunk)), pixelsOf(grabbedLive(*chunk))) << "after the loss";
  }
}

TEST_F(PictureCacheTest, PreparedBlankPicturesMatchDrawingAtTheOriginAndGrabbing) {
  for (int level : {0, 5, 12, 15, 27, 49}) {
    canvas->cls();
    // Draws 5 by 5 blank cells at the origin for each sampled level and compares the grab with the
    // prepared picture of that level.
    render::drawblank(context(), 0, 0, 5, 5, level, 0);
    gfx::Image grabbed(80, 80, 1);
    canvas->grab(grabbed, 0, 0);
    EXPECT_EQ(pixelsOf(renderer->blankPictures().blankChunkImages[level]), pixelsOf(grabbed)) << level;
  }
  options.reducedColors = 1;
  canvas->cls();
  // With reducedColors set and the last argument 1, the grab is compared with the single grey
  // blank picture.
  render::drawblank(context(), 0, 0, 5, 5, 30, 1);
  gfx::Image grabbed(80, 80, 1);
  canvas->grab(grabbed, 0, 0);
  EXPECT_EQ(pixelsOf(renderer->blankPictures().greyBlankChunk), pixelsOf(grabbed));
}

TEST_F(PictureCacheTest, ARevealRefreshesOnlyTheChunksItTouched) {
  newClassic(30, 15, 99);
  game->reveal(boardPixel(14), boardPixel(7));
  renderTwice(*game);
  // A numbered, covered safe cell: its reveal uncovers it alone.
  int cx = 0, cy = 0;
  auto findNumberedCell = [&] {
    for (cy = 0; cy < 15; ++cy)
      for (cx = 0; cx < 30; ++cx) {
        const game::cell& c = cellAt(*game, cx, cy);
        // A covered safe cell with mines beside it opens alone when revealed, so only its own
        // chunk changes.
        if (!c.mine && !c.uncovered && minesAround(*game, cx, cy) > 0) return true;
      }
    return false;
  };
  ASSERT_TRUE(findNumberedCell());
  markEveryPicture();
  game->reveal(boardPixel(cx), boardPixel(cy));
  const auto stale = staleChunks();
  // Cells map to chunks by dividing by 5; for example cell (17, 3) is in chunk (3, 0).
  ASSERT_EQ(stale, std::set<game::minesweeper*>{game->getgrid(cx / 5, cy / 5)});
  renderFrame(*game);
  // Only the stale chunk's picture is drawn again, and the frame clears every updated flag.
  EXPECT_EQ(redrawnPictures(), stale);
  EXPECT_TRUE(staleChunks().empty());
}

TEST_F(PictureCacheTest, LossAndWinMarkEveryPictureStaleForTheNextFrame) {
  newClassic(30, 15, 99);
  game->reveal(boardPixel(14), boardPixel(7));
  renderTwice(*game);
  markEveryPicture();
  stepOnAMine(*game);
  ASSERT_EQ(game->gameover, 1);
  // A loss flags every chunk, not only those near the mine, because mines and wrong flags show
  // everywhere.
  EXPECT_EQ(staleChunks(), allChunks());
  renderFrame(*game);
  EXPECT_EQ(redrawnPictures(), allChunks());

  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  renderTwice(*game);
  markEveryPicture();
  playToWin(*game);
  ASSERT_EQ(game->win, 1);
  renderFrame(*game);
  // A win likewise redraws every picture on the next frame.
  EXPECT_EQ(redrawnPictures(), allChunks());
}

TEST_F(PictureCacheTest, CachingOffDrawsLiveAndKeepsNoPicture) {
  newInfinite(10);
  renderFrame(*game);
  const auto cachedFrame = rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight);
  options.cacheGraphics = 0;
  renderFrame(*game);
  // With caching off the frame is the same, no pictures are kept, and the drawn chunk's updated
  // flag is cleared.
  EXPECT_EQ(rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight), cachedFrame);
  EXPECT_EQ(renderer->chunkPictures().size(), 0u);
  EXPECT_EQ(game->origin->updated, 0) << "a chunk drawn live has nothing left to redraw";

  // A new game with caching still off must show the same first frame without ever making a
  // picture.
  newInfinite(10);
  renderFrame(*game);
  EXPECT_EQ(renderer->chunkPictures().size(), 0u);
  EXPECT_EQ(rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight), cachedFrame);
}

TEST_F(PictureCacheTest, APictureIsMadeTheSecondTimeItsChunkIsShown) {
  newInfinite(10);
  for (auto& chunk : game->gridlist) EXPECT_EQ(pictureOf(*chunk), nullptr);
  game::minesweeper& chunk = *game->origin;
  std::vector<uint32_t> shown[2];
  // The first draw is live with no picture, and the second makes one; both must look the same as
  // the live grab.
  for (const bool seenBefore : {false, true}) {
    canvas->cls();
    render::draw(context(), chunk, 0, 0, 0, 0);
    shown[seenBefore] = rgbRegion(*canvas, 0, 0, 80, 80);
    EXPECT_EQ(chunk.updated, 0) << seenBefore;
    EXPECT_EQ(pictureOf(chunk) != nullptr, seenBefore);
  }
  const gfx::Image expected = grabbedLive(chunk);
  for (const std::vector<uint32_t>& each : shown) EXPECT_EQ(each, rgbOnBlack(expected));
  EXPECT_EQ(pixelsOf(*pictureOf(chunk)), pixelsOf(expected));
}

TEST_F(PictureCacheTest, ExploringWithoutLookingBackMakesNoPicture) {
  newClassic(200, 200, 0);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      // After these 16 screens, returning to view {} shows the first screen a second time, which
      // is when pictures appear.
      view = {column * 800.0, row * 600.0};  // screens apart: no chunk is shown twice
      renderFrame(*game);
    }
  EXPECT_EQ(renderer->chunkPictures().size(), 0u);
  view = {};
  renderFrame(*game);
  EXPECT_GT(renderer->chunkPictures().size(), 0u) << "the first screen, shown again";
}

TEST_F(PictureCacheTest, PicturesNeverKeepAPressedLook) {
  options.reducedColors = 1;
  newClassic(9, 9, 10);
  // The pointer at (8, 8) lies in cell (0, 0) of a picture refreshed at the origin, even though
  // the chunk is shown at (200, 200).
  render::draw(context(), *game->origin, 200, 200, 0, 0);  // shown once: no picture yet
  pointer = {8, 8, 1, 0, 0};  // over cell (0, 0) of a picture drawn at the origin
  game->origin->updated = 1;
  // Shown away from the pointer, the chunk is drawn from its picture, which is
  // refreshed first with its own corner under the pointer.
  render::draw(context(), *game->origin, 200, 200, 0, 0);
  gfx::Graphics shown(80, 80);
  shown.drawImage(*pictureOf(*game->origin), 0, 0);
  // The refreshed picture shows the plain tile (frame 0), and the cell is not left in its
  // selecting state.
  EXPECT_EQ(rgbRegion(shown, 0, 0, 16, 16), rgbOnBlack(tileSheet(1), 0));
  EXPECT_EQ(game->origin->map[0][0].selecting, 0);
}

TEST_F(PictureCacheTest, ChunksNearAHeldButtonAreDrawnLiveWithThePressedLook) {
  options.reducedColors = 1;
  newClassic(9, 9, 10);
  view = {-100, -50};  // board pixel 0 at (100, 50)
  pointer = {110, 60, 1, 0, 0};
  renderTwice(*game);
  // On screen the cell under the pointer shows the pressed tile (frame 1) and its neighbour the
  // plain one, while the picture keeps frame 0.
  EXPECT_EQ(rgbRegion(*canvas, 100, 50, 16, 16), rgbOnBlack(tileSheet(1), 1));
  EXPECT_EQ(rgbRegion(*canvas, 116, 50, 16, 16), rgbOnBlack(tileSheet(1), 0));
  EXPECT_EQ(pictureOf(*game->origin)->frame(0)[0] & 0xFFFFFFu, rgbOnBlack(tileSheet(1), 0)[0]);
}

class RecordingProgress : public game::ProgressDisplay {
 public:
  // Records each call to the progress display so the test can check what was reported.
  void setStatus(const char* text) override { status = text; }
  void show(double fraction) override { shown.push_back(fraction); }
  void hide() override { ++hidden; }
  std::string status;
  std::vector<double> shown;
  int hidden = 0;
};

TEST_F(PictureCacheTest, LongRefreshesReportProgress) {
  newClassic(30, 15, 99);
  renderFrame(*game);
  RecordingProgress display;
  // The reporter reads the fake clock, so moving fakeNow moves its deadline check.
  game::Progress reporter([] { return fakeNow; }, &display);
  progress = &reporter;
  reporter.resetDeadline();
  // The clock is advanced 1500 ms after the deadline is reset, so the refresh in the next frame,
  // which makes every picture, counts as long.
  fakeNow += 1500;
  renderFrame(*game);
  EXPECT_EQ(display.status, "Caching image data...");
  ASSERT_FALSE(display.shown.empty());
  EXPECT_EQ(display.shown.front(), 0.0);
  for (double f : display.shown) EXPECT_LT(f, 1.0);
  // The fractions start at 0 and stay below 1, and the display is hidden exactly once when the
  // refresh ends.
  EXPECT_EQ(display.hidden, 1);
  EXPECT_TRUE(staleChunks().empty());

  display = RecordingProgress{};
  renderFrame(*game);
  // With no stale chunk, nothing is shown or hidden.
  EXPECT_TRUE(display.shown.empty()) << "nothing to refresh, nothing to show";
  EXPECT_EQ(display.hidden, 0);
}

TEST_F(PictureCacheTest, PicturesBeyondTheBudgetGoLeastRecentlyDrawnFirst) {
  // 20 by 5 cells is four 5-by-5 chunks side by side.
  newClassic(20, 5, 0);  // chunks 0..3 in a row
  game::minesweeper* chunks[4];
  for (int i = 0; i < 4; ++i) chunks[i] = game->getgrid(i, 0);
  render::ChunkPictureCache cache(3);
  bool made = false;
  for (int i = 0; i < 3; ++i) {
    cache.obtain(*chunks[i], made);
    EXPECT_TRUE(made);
  }
  // nextFrame starts a new frame for recency. Chunks 0 and 2 are used in frame 2 and chunk 1 only
  // in frame 1, so chunk 1 is evicted when chunk 3 needs room.
  cache.nextFrame();
  cache.obtain(*chunks[0], made);
  EXPECT_FALSE(made);
  cache.obtain(*chunks[2], made);
  cache.nextFrame();
  cache.obtain(*chunks[3], made);
  EXPECT_TRUE(made);
  EXPECT_EQ(cache.size(), 3u);
  EXPECT_EQ(cache.find(*chunks[1]), nullptr) << "the least recently drawn goes";
  for (int i : {0, 2, 3}) EXPECT_NE(cache.find(*chunks[i]), nullptr) << i;
  // Re-making chunk 1 evicts chunk 0, which was obtained before chunk 2 within the same frame.
  cache.obtain(*chunks[1], made);
  EXPECT_TRUE(made) << "a released picture is made again";
  EXPECT_EQ(cache.find(*chunks[0]), nullptr);
}

// A 200 x 200 board is 1600 chunks, more than the budget.
class ScrollingTest : public PictureCacheTest {
 protected:
  void SetUp() override {
    PictureCacheTest::SetUp();
    // 200 by 200 cells with no mines is 40 by 40 chunks.
    newClassic(200, 200, 0);
  }
  void showScreens(int columns, int rows) {
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        // Screens step 400 pixels across and 250 down; each grid is walked in the same order on
        // every pass.
        view = {column * 400.0, row * 250.0};
        renderFrame(*game);
      }
  }
  std::vector<gfx::Image*> everyPicture() {
    std::vector<gfx::Image*> pictures;
    for (auto& chunk : game->gridlist)
      if (gfx::Image* picture = pictureOf(*chunk)) pictures.push_back(picture);
    return pictures;
  }
};

TEST_F(ScrollingTest, GoingToAndFroOverAFewScreensNeverRedrawsAPicture) {
  // The first two passes give every chunk on these screens its picture.
  for (int pass = 0; pass < 2; ++pass) showScreens(4, 4);
  const std::vector<gfx::Image*> made = everyPicture();
  ASSERT_GT(made.size(), 200u);
  for (gfx::Image* picture : made) picture->frame(0)[0] = marker;
  for (int pass = 0; pass < 3; ++pass) showScreens(4, 4);
  EXPECT_EQ(everyPicture().size(), made.size());
  // Three more passes must neither drop nor redraw any picture, so every marker survives.
  for (gfx::Image* picture : made) EXPECT_EQ(picture->frame(0)[0], marker);
}

TEST_F(ScrollingTest, ExploringFarKeepsTheBudgetAndTheFrames) {
  view = {};
  renderFrame(*game);
  const auto first = rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight);
  // Two passes over 8 by 13 screens touch far more chunks than the budget allows, so the cache
  // ends full and the origin's picture is gone.
  for (int pass = 0; pass < 2; ++pass) showScreens(8, 13);
  EXPECT_EQ(renderer->chunkPictures().size(), renderer->chunkPictures().budget());
  EXPECT_EQ(pictureOf(*game->origin), nullptr) << "the first screen is the least recently drawn";
  view = {};
  renderFrame(*game);
  // Drawn again without its picture, the first screen still looks exactly as it did.
  EXPECT_EQ(rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight), first);
}

}  // namespace
}  // namespace render_test
