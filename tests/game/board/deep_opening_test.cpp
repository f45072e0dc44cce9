/*
 * Checks that large flood openings finish inside runWithStack on a 256 KiB stack, so their depth
 * is not bound by recursion. The openings are a whole 200 x 200 board, one crossing wrap-around
 * edges, and one across tens of thousands of mine-free infinite chunks.
 */
#include "../game_fixture.h"
#include "../small_stack.h"

namespace game::testing {
namespace {

constexpr size_t smallStack = 256 * 1024;

using DeepOpening = GameTest;

TEST_F(DeepOpening, AWholeLargestClassicBoardOpensOnASmallStack) {
  std::unique_ptr<minesweeperindex> game;
  ASSERT_TRUE(runWithStack(smallStack, [&] {
    game = minesweeper::newgameclassic(200, 200, 0, 0, services());
    // With no mines, this one reveal floods all 40,000 cells, and checkwin then wins.
    game->reveal(pixelOf(137), pixelOf(61));
    game->checkwin();
  }));
  EXPECT_EQ(game->totalcells, 0);
  EXPECT_EQ(game->win, 1);
}

TEST_F(DeepOpening, AWrapAroundBoardOpensThroughItsEdgesOnASmallStack) {
  std::unique_ptr<minesweeperindex> game;
  ASSERT_TRUE(runWithStack(smallStack, [&] {
    game = minesweeper::newgameclassic(200, 200, 0, 1, services());
    game->reveal(pixelOf(0), pixelOf(199));
  }));
  EXPECT_EQ(game->totalcells, 0);
}

// Below level 0 a chunk holds no mines, so the opening of a game started at
// -150 runs through a diamond of some 45,000 chunks.
TEST_F(DeepOpening, AnInfiniteOpeningOfOverAMillionCellsRunsOnASmallStack) {
  std::unique_ptr<minesweeperindex> game;
  ASSERT_TRUE(runWithStack(smallStack, [&] { game = minesweeper::newgame(5, 5, -150, modeInfinite, services()); }));
  EXPECT_LE(game->totalcells, -1000000);
  EXPECT_EQ(game->gameover, 0);
  EXPECT_EQ(game->score, 0);
  EXPECT_EQ(game->uncoveredlevel, -150);
  // Clears the links among the many chunks the opening made.
  game->disamantle();
}

}  // namespace
}  // namespace game::testing
