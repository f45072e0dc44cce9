// The Hint command as the player meets it: a safe cell marked until the next
// move, or a message when no cell is certain.
#include <gtest/gtest.h>

#include "app/shell/menus.h"
#include "game/noguess/placement.h"
#include "render/board_geometry.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

class HintTest : public ShellTest {
 protected:
  // A beginner board with mines at (0, 0) and (0, 2), opened from the far
  // corner: (0, 1) stays covered, and the 1 at (0, 3) proves it safe.
  void openProvableBoard() {
    fake.chooseMenu(app::TagClassicBeginner);
    passes();
    game::minesweeperindex& game = app->currentGame();
    game::MineField layout{{9, 9, false}, std::vector<uint8_t>(81, 0)};
    layout.mines[0] = layout.mines[18] = 1;
    game::applyMineLayout(game, layout);
    clickCell(8, 8);
    ASSERT_EQ(game.gameover, 0);
  }
  void askHint() {
    fake.chooseMenu(app::TagHint);
    passes();
  }
  // The canvas pixel of board cell (x, y)'s top-left corner, as the frame draws it.
  std::pair<int, int> cellCorner(int x, int y) {
    return {render::screenOrigin(render::viewOffset(view().scrollX)) + 16 * x,
            render::screenOrigin(render::viewOffset(view().scrollY)) + 16 * y};
  }
};

TEST_F(HintTest, MarksTheProvablySafeCellUntilTheNextMove) {
  openProvableBoard();
  askHint();
  ASSERT_EQ(app->hintCell(), (render::CellSpot{0, 1}));
  passes(3);
  EXPECT_TRUE(app->session().hintUsed());
  EXPECT_TRUE(fake.notices.empty());
  // The bracket's dark edge and light inside, at the cell's top-left corner.
  const auto [x, y] = cellCorner(0, 1);
  EXPECT_EQ(app->graphics().pixel(x, y) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(app->graphics().pixel(x + 1, y + 1) & 0xFFFFFF, 0xFFFFFFu);

  clickCell(0, 1);
  EXPECT_FALSE(app->hintCell());
  EXPECT_TRUE(app->session().hintUsed());
}

// Intermediate, a wall of mines down column 2 and one more at (0, 0):
// opened from the bottom-left corner, (0, 0) and (1, 0) are a true 50/50,
// and nothing right of the wall is known.
TEST_F(HintTest, SaysAGuessIsNeededWhenNothingIsCertain) {
  fake.chooseMenu(app::TagClassicIntermediate);
  passes();
  game::minesweeperindex& game = app->currentGame();
  game::MineField layout{{16, 16, false}, std::vector<uint8_t>(256, 0)};
  const auto mine = [&](int x, int y) { layout.mines[static_cast<std::size_t>(y * 16 + x)] = 1; };
  mine(0, 0);
  for (int y = 0; y < 16; ++y) mine(2, y);
  for (int k = 0; k < 23; ++k) mine(3 + k % 13, k / 13 * 7);
  game::applyMineLayout(game, layout);
  clickCell(0, 15);
  ASSERT_EQ(game.gameover, 0);

  askHint();
  EXPECT_FALSE(app->hintCell());
  ASSERT_EQ(fake.notices.size(), 1u);
  EXPECT_EQ(fake.notices[0], app::guessNeededText);
  EXPECT_TRUE(app->session().hintUsed());
}

TEST_F(HintTest, ANewGameForgetsTheHint) {
  openProvableBoard();
  askHint();
  ASSERT_TRUE(app->hintCell());
  fake.chooseMenu(app::TagStartNewGame);
  passes();
  EXPECT_FALSE(app->hintCell());
  EXPECT_FALSE(app->session().hintUsed());
}

}  // namespace
}  // namespace apptest
