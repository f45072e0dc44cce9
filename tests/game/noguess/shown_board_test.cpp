// The hint reads a real game: numbers, flags and covered cells as the player
// sees them, and on an infinite board only the cells in view.
#include <gtest/gtest.h>

#include <vector>

#include "game/noguess/hint.h"
#include "game/noguess/shown_board.h"
#include "game/game_fixture.h"

namespace game::testing {
namespace {

using ShownGame = GameTest;

// Two mines down the right edge; the first reveal floods up to the numbers
// beside them, and the player flags the top one.
TEST_F(ShownGame, AClassicBoardShowsItsNumbersFlagsAndCoveredCells) {
  auto game = riggedClassic(4, 3, {{3, 0}, {3, 2}});
  game->reveal(pixelOf(0), pixelOf(2));
  game->mark(pixelOf(3), pixelOf(0));
  const ShownBoard shown = shownClassicBoard(*game);
  const int8_t c = shownCovered, f = shownFlagged;
  EXPECT_EQ(shown.cells, (std::vector<int8_t>{0, 0, 1, f,  //
                                              0, 0, 2, c,  //
                                              0, 0, 1, c}));
  EXPECT_FALSE(shown.shape.wrap);

  // Between the two mines the numbers leave one safe cell, whatever the flag says.
  const Hint hint = findHint(shown, game->totalmines, 0, 0);
  EXPECT_EQ(hint.outcome, HintOutcome::safeCell);
  EXPECT_EQ(hint.x, 3);
  EXPECT_EQ(hint.y, 1);
}

TEST_F(ShownGame, AWrapAroundGameGivesAWrappingBoard) {
  auto game = riggedClassic(5, 5, {{2, 2}}, 1);
  EXPECT_TRUE(shownClassicBoard(*game).shape.wrap);
}

// Boards of every clock reading: the view reaches past the chunks made so far,
// and every cell the hint names in it is free of mines.
TEST_F(ShownGame, AnInfiniteViewIsReadCellByCellAndItsHintsAreSafe) {
  const int32_t left = -8, top = -7, width = 21, height = 19;
  int32_t safeHints = 0;
  for (uint32_t reading = 1; reading <= 40; ++reading) {
    now = reading * 7919;
    auto game = minesweeper::newgame(5, 5, 15, modeInfinite, services());
    const ShownBoard view = shownCells(*game, left, top, width, height);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        const cell* at = cellAt(*game, left + x, top + y);
        const int8_t expected = !at || !at->uncovered ? shownCovered : static_cast<int8_t>(at->minearound);
        ASSERT_EQ(view.at(x, y), expected) << x << "," << y;
      }
    }
    const Hint hint = findHintInView(view, 8, 7);
    if (hint.outcome != HintOutcome::safeCell) continue;
    const cell* hinted = cellAt(*game, left + hint.x, top + hint.y);
    ASSERT_NE(hinted, nullptr);
    EXPECT_EQ(hinted->mine, 0) << "reading " << reading;
    ++safeHints;
  }
  EXPECT_GT(safeHints, 10);
}

}  // namespace
}  // namespace game::testing
