// Every generated board opens completely, by deduction alone, from its first
// click; the search keeps to its budget and the layout goes into the game the
// way the plain placement does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/noguess/fast_random.h"
#include "game/noguess/generator.h"
#include "game/noguess/placement.h"
#include "game/noguess/solver.h"
#include "../game_fixture.h"

namespace game::testing {
namespace {

struct Preset {
  const char* name;
  BoardShape shape;
  int32_t mines;
};

class NoGuessPreset : public ::testing::TestWithParam<Preset> {};

TEST_P(NoGuessPreset, EveryBoardOpensFromItsFirstClickWithoutAGuess) {
  const Preset preset = GetParam();
  const BoardShape& shape = preset.shape;
  FastRandom clicks(99);
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    NoGuessRequest request;
    request.shape = shape;
    request.mines = preset.mines;
    request.firstX = static_cast<int32_t>(clicks.below(static_cast<uint32_t>(shape.width)));
    request.firstY = static_cast<int32_t>(clicks.below(static_cast<uint32_t>(shape.height)));
    request.seed = seed;
    request.budget = std::chrono::seconds(60);  // a slow sanitised build must not turn a board down
    const std::optional<MineField> layout = generateNoGuess(request);
    ASSERT_TRUE(layout.has_value()) << "seed " << seed;
    ASSERT_EQ(layout->mineCount(), preset.mines);
    for (int32_t cell = 0; cell < shape.cells(); ++cell) {
      if (inFirstSquare(shape, cell, request.firstX, request.firstY)) {
        ASSERT_EQ(layout->mines[static_cast<size_t>(cell)], 0) << "seed " << seed;
      }
    }
    NoGuessSolver fresh(shape);
    ASSERT_TRUE(fresh.solve(*layout, request.firstX, request.firstY)) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Presets, NoGuessPreset,
                         ::testing::Values(Preset{"beginner", {9, 9, false}, 10},
                                           Preset{"intermediate", {16, 16, false}, 40},
                                           Preset{"expert", {30, 15, false}, 99},
                                           Preset{"wrap", {12, 12, true}, 20}),
                         [](const ::testing::TestParamInfo<Preset>& preset) { return preset.param.name; });

NoGuessRequest expertAt(int32_t x, int32_t y, uint64_t seed) {
  NoGuessRequest request;
  request.shape = {30, 15, false};
  request.mines = 99;
  request.firstX = x;
  request.firstY = y;
  request.seed = seed;
  return request;
}

TEST(NoGuessGenerator, TheSeedDecidesTheLayout) {
  const auto first = generateNoGuess(expertAt(3, 4, 77));
  const auto again = generateNoGuess(expertAt(3, 4, 77));
  const auto other = generateNoGuess(expertAt(3, 4, 78));
  ASSERT_TRUE(first && again && other);
  EXPECT_EQ(first->mines, again->mines);
  EXPECT_NE(first->mines, other->mines);
}

TEST(NoGuessGenerator, ATooDenseBoardIsGivenUpWhenTheBudgetRunsOut) {
  NoGuessRequest request;
  request.shape = {30, 30, false};
  request.mines = 450;
  request.firstX = 15;
  request.firstY = 15;
  request.seed = 5;
  request.budget = std::chrono::milliseconds(150);
  std::vector<double> reported;
  request.progress = [&](double fraction) { reported.push_back(fraction); };
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(generateNoGuess(request).has_value());
  // Generous: the point is that the search stops, not how fast the machine is.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  ASSERT_FALSE(reported.empty());
  for (size_t i = 0; i < reported.size(); ++i) {
    EXPECT_GE(reported[i], 0.0);
    EXPECT_LE(reported[i], 1.0);
    if (i > 0) {
      EXPECT_GE(reported[i], reported[i - 1]);
    }
  }
}

TEST(NoGuessGenerator, ARequestNoBoardCanMeetGivesNoBoard) {
  struct Case {
    const char* what;
    BoardShape shape;
    int32_t mines, x, y;
  };
  const Case cases[] = {
      {"more mines than cells outside the first square", {5, 5, false}, 17, 2, 2},
      {"a negative mine count", {9, 9, false}, -1, 4, 4},
      {"a first click left of the board", {9, 9, false}, 10, -1, 4},
      {"a first click below the board", {9, 9, false}, 10, 4, 9},
      {"a board without cells", {0, 9, false}, 0, 0, 0},
      {"a wrap-around board too narrow to wrap", {2, 9, true}, 1, 0, 0},
  };
  for (const Case& bad : cases) {
    NoGuessRequest request;
    request.shape = bad.shape;
    request.mines = bad.mines;
    request.firstX = bad.x;
    request.firstY = bad.y;
    EXPECT_FALSE(generateNoGuess(request).has_value()) << bad.what;
  }
}

TEST(NoGuessGenerator, EveryCellOutsideTheFirstSquareTakesAMineOnAFullBoard) {
  NoGuessRequest request;
  request.shape = {5, 5, false};
  request.mines = 16;
  request.firstX = 2;
  request.firstY = 2;
  const auto layout = generateNoGuess(request);
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(layout->mineCount(), 16);
}

using NoGuessPlacement = GameTest;

TEST_F(NoGuessPlacement, TheLayoutGoesIntoTheGameAsThePlainPlacementWould) {
  auto game = minesweeper::newgameclassic(30, 15, 99, 0, services());
  const NoGuessRequest request = noGuessRequestFor(*game, 29, 0, 3);
  EXPECT_FALSE(request.shape.wrap);
  EXPECT_EQ(request.mines, 99);
  const auto layout = generateNoGuess(request);
  ASSERT_TRUE(layout.has_value());
  now = 777;
  applyMineLayout(*game, *layout);
  EXPECT_EQ(game->go, 1);
  EXPECT_EQ(game->starttime, 777u);
  EXPECT_EQ(game->totalcells, 30 * 15 - 99);
  for (int32_t y = 0; y < 15; ++y) {
    for (int32_t x = 0; x < 30; ++x) {
      ASSERT_EQ(cellAt(*game, x, y)->mine, layout->mines[static_cast<size_t>(layout->shape.index(x, y))]);
    }
  }
}

// The game's own clues, across the edges, are the ones the solver reasoned with.
TEST_F(NoGuessPlacement, AWrapAroundGameShowsTheCluesTheSolverSaw) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    auto game = minesweeper::newgameclassic(12, 12, 20, 1, services());
    const int32_t x = static_cast<int32_t>(seed % 12), y = 11 - static_cast<int32_t>(seed % 12);
    const NoGuessRequest request = noGuessRequestFor(*game, x, y, seed);
    ASSERT_TRUE(request.shape.wrap);
    const auto layout = generateNoGuess(request);
    ASSERT_TRUE(layout.has_value());
    applyMineLayout(*game, *layout);
    game->reveal(pixelOf(x), pixelOf(y));
    EXPECT_EQ(game->gameover, 0);
    EXPECT_EQ(cellAt(*game, x, y)->minearound, 0);
    const NeighbourTable table(request.shape);
    int32_t opened = 0;
    for (int32_t cell = 0; cell < request.shape.cells(); ++cell) {
      const game::cell& shown = *cellAt(*game, cell % 12, cell / 12);
      if (!shown.uncovered) continue;
      int32_t count = 0;
      for (int32_t n : table.of(cell)) count += layout->mines[static_cast<size_t>(n)];
      EXPECT_EQ(shown.minearound, count);
      ++opened;
    }
    EXPECT_GE(opened, 9);
  }
}

// A game asked for a no-guess board gets one at its first reveal, decided by
// its clock like any other board.
TEST_F(NoGuessPlacement, AFirstRevealPlacesANoGuessBoardDecidedByTheClock) {
  for (const auto& [w, h, mines, wrap] : {std::array{30, 15, 99, 0}, std::array{12, 12, 20, 1}}) {
    auto game = minesweeper::newgameclassic(w, h, mines, wrap, services());
    game->noguess = 1;
    game->reveal(pixelOf(2), pixelOf(h - 1));
    EXPECT_EQ(game->noguess, 1);
    EXPECT_FALSE(game->noGuessNotFound);
    EXPECT_EQ(game->go, 1);
    EXPECT_EQ(game->gameover, 0);
    const MineField field = mineLayoutOf(*game);
    EXPECT_EQ(field.mineCount(), mines);
    EXPECT_TRUE(NoGuessSolver(field.shape).solve(field, 2, h - 1)) << w << "x" << h;

    auto again = minesweeper::newgameclassic(w, h, mines, wrap, services());
    again->noguess = 1;
    again->reveal(pixelOf(2), pixelOf(h - 1));
    EXPECT_EQ(mineLayoutOf(*again).mines, field.mines) << "the same clock gives the same board";
  }
}

// The budget runs on the game's clock: here every reading is 50 ms later, so
// a board too dense to solve is given up after about forty repairs, with the
// please-wait window telling how far the two seconds are spent, and the plain
// placement follows with the rest of the game's draws.
TEST_F(NoGuessPlacement, WhenNoBoardIsFoundInTimeThePlainPlacementFollows) {
  clock = [this] { return now += 50; };
  auto game = minesweeper::newgameclassic(20, 20, 361, 0, services());
  RecordingDisplay display;
  progress.setDisplay(&display);
  progress.resetDeadline();
  game->noguess = 1;
  game->placeminesclassic(10, 10);
  EXPECT_EQ(display.statuses, std::vector<std::string>{"Generating new level..."});
  ASSERT_FALSE(display.shown.empty());
  EXPECT_GE(display.shown.front(), 0.4) << "nothing shows in the first second";
  EXPECT_TRUE(std::is_sorted(display.shown.begin(), display.shown.end()));
  EXPECT_LE(display.shown.back(), 1.0);
  EXPECT_EQ(display.hides, 1);
  EXPECT_EQ(game->noguess, 0);
  EXPECT_TRUE(game->noGuessNotFound);
  EXPECT_EQ(game->go, 1);
  EXPECT_EQ(mineLayoutOf(*game).mineCount(), 361);
  EXPECT_EQ(game->totalcells, 20 * 20 - 361);
  for (int32_t y = 9; y <= 11; ++y) {
    for (int32_t x = 9; x <= 11; ++x) EXPECT_EQ(cellAt(*game, x, y)->mine, 0);
  }
}

}  // namespace
}  // namespace game::testing
