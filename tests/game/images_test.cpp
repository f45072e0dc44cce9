/*
 * Tests the chunk picture hooks in Services. Pictures are CountedImage objects that track how many
 * are alive, each call to the creation hook logs the requested size, and a refresh hook records
 * doimageupdate calls. The checks cover picture creation with caching on and off, refreshing, and
 * the full teardown that disamantle does.
 */
#include "game_fixture.h"

namespace game::testing {
namespace {

struct CountedImage : chunkimage {
  // live goes up in the constructor and down in the destructor, so it always equals the number of
  // pictures still alive.
  explicit CountedImage(int& live) : live_(live) { ++live_; }
  ~CountedImage() override { --live_; }
  int& live_;
};

class ChunkImages : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    services().makeChunkImage = [this](int32_t w, int32_t h) {
      sizes.emplace_back(w, h);
      return std::make_unique<CountedImage>(live);
    };
  }
  int live = 0;
  std::vector<std::pair<int32_t, int32_t>> sizes;
};

TEST_F(ChunkImages, EveryChunkGetsAPictureOnlyWhileCachingIsOn) {
  auto game = minesweeper::newgameclassic(16, 16, 40, 0);
  // A 16 by 16 board uses 4 by 4 chunks, so there are 16 pictures.
  EXPECT_EQ(live, 16);
  for (auto [w, h] : sizes) {
    // Each picture is 80 pixels square: 5 cells of 16 pixels.
    EXPECT_EQ(w, 80);
    EXPECT_EQ(h, 80);
  }
  settings::options.cacheGraphics = 0;
  auto plain = minesweeper::newgame(5, 5, 10, modeInfinite);
  // With caching off, the new board adds no pictures and its chunks hold none.
  EXPECT_EQ(live, 16);
  for (auto& chunk : plain->gridlist) EXPECT_EQ(chunk->image, nullptr);
}

TEST_F(ChunkImages, DoImageUpdateMarksEverythingStaleAndRefreshes) {
  auto game = minesweeper::newgameclassic(16, 16, 40, 0);
  int refreshes = 0;
  // The refresh hook clears every chunk's updated flag. It must be called once per doimageupdate,
  // whether the argument is 0 or 1.
  services().refreshChunkImages = [&](minesweeperindex& g) {
    EXPECT_EQ(&g, game.get());
    ++refreshes;
    for (auto& chunk : g.gridlist) chunk->updated = 0;
  };
  game->getgrid(1, 1)->updated = 1;
  game->doimageupdate(0);
  EXPECT_EQ(refreshes, 1);
  for (auto& chunk : game->gridlist) EXPECT_EQ(chunk->updated, 0);
  game->doimageupdate(1);
  EXPECT_EQ(refreshes, 2);
}

TEST_F(ChunkImages, DisamantleLeavesNoLinkAndNoPicture) {
  for (uint32_t clock = 1; clock <= 40; ++clock) {
    now = clock * 31337;
    // Odd clock values give infinite boards and even ones classic boards, which wrap when the
    // value is a multiple of 4.
    auto game = clock % 2 ? minesweeper::newgame(5, 5, clock % 3 == 0 ? 10 : 15, modeInfinite)
                          : minesweeper::newgameclassic(30, 15, 99, static_cast<int32_t>(clock % 4 == 0));
    game->reveal(pixelOf(12), pixelOf(7));
    // Teardown starts at the origin chunk and must reach every chunk: no picture alive, and no
    // index, picture, link or cell parent left.
    game->origin->disamantle();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(game->origin, nullptr);
    for (auto& chunk : game->gridlist) {
      EXPECT_EQ(chunk->index, nullptr);
      EXPECT_EQ(chunk->image, nullptr);
      for (auto& column : chunk->grid) {
        for (minesweeper* link : column) EXPECT_EQ(link, nullptr);
      }
      for (auto& column : chunk->map) {
        for (cell& c : column) EXPECT_EQ(c.parent, nullptr);
      }
    }
  }
}

}  // namespace
}  // namespace game::testing
