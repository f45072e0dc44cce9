// The model's side of the chunk pictures: it only says which chunks are
// stale; drawing them is the renderer's business.
#include "../game_fixture.h"

namespace game::testing {
namespace {

using ChunkPictures = GameTest;

TEST_F(ChunkPictures, NewChunksAreStaleAndHaveNoPictureYet) {
  auto game = minesweeper::newgameclassic(16, 16, 40, 0, services());
  auto boundless = minesweeper::newgame(5, 5, 10, modeInfinite, services());
  for (const auto* g : {game.get(), boundless.get()}) {
    for (auto& chunk : g->gridlist) {
      // A new chunk has no picture yet and is flagged updated.
      EXPECT_EQ(chunk->picture, 0u);
      EXPECT_EQ(chunk->updated, 1);
    }
  }
}

TEST_F(ChunkPictures, DoImageUpdateOnlyMarksChunksStale) {
  auto game = minesweeper::newgameclassic(16, 16, 40, 0, services());
  for (auto& chunk : game->gridlist) chunk->updated = 0;
  game->getgrid(1, 1)->updated = 1;
  // doimageupdate(0) leaves the flags as they were, so only chunk (1, 1) stays stale.
  // doimageupdate(1) then marks every chunk stale.
  game->doimageupdate(0);
  for (auto& chunk : game->gridlist) EXPECT_EQ(chunk->updated, chunk.get() == game->getgrid(1, 1) ? 1 : 0);
  game->doimageupdate(1);
  for (auto& chunk : game->gridlist) EXPECT_EQ(chunk->updated, 1);
}

TEST_F(ChunkPictures, DisamantleLeavesNoLink) {
  for (uint32_t reading = 1; reading <= 40; ++reading) {
    now = reading * 31337;
    // Odd readings play infinite games; even readings play 30 x 15 classic boards, with wrap on
    // every fourth reading.
    auto game = reading % 2 ? minesweeper::newgame(5, 5, reading % 3 == 0 ? 10 : 15, modeInfinite, services())
                          : minesweeper::newgameclassic(30, 15, 99, static_cast<int32_t>(reading % 4 == 0), services());
    game->reveal(pixelOf(12), pixelOf(7));
    // After disamantle from the origin, the index pointer, every neighbour link and every cell's
    // parent are null in each chunk.
    game->origin->disamantle();
    EXPECT_EQ(game->origin, nullptr);
    for (auto& chunk : game->gridlist) {
      EXPECT_EQ(chunk->index, nullptr);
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
