#include "../game_fixture.h"

namespace game::testing {
namespace {

using FixedSeed = GameTest;

std::vector<int> minesOf(minesweeperindex& game) {
  std::vector<int> mines;
  for (int32_t gy = 0; gy < game.totalheight; ++gy) {
    for (int32_t gx = 0; gx < game.totalwidth; ++gx) mines.push_back(cellAt(game, gx, gy)->mine);
  }
  return mines;
}

// Two games started at different clock readings lay the same mines when a
// seed is fixed, and different ones (for these readings) when it is not.
TEST_F(FixedSeed, ReplacesTheClockAsTheBoardsSeed) {
  auto layoutAt = [this](uint32_t reading, std::optional<uint32_t> seed) {
    now = reading;
    Services fixed = services();
    fixed.fixedSeed = seed;
    auto game = minesweeper::newgameclassic(16, 16, 40, 0, fixed);
    game->getgrid(0, 0)->startgameclassic(8, 8);
    return minesOf(*game);
  };
  EXPECT_EQ(layoutAt(1000, 77), layoutAt(98765, 77));
  EXPECT_NE(layoutAt(1000, std::nullopt), layoutAt(98765, std::nullopt));
}

}  // namespace
}  // namespace game::testing
