// No-guess boards are drawn evenly from the layouts that logic opens, so they
// are as hard as chance makes them: their mean 3BV matches that of uniform
// boards which the solver happens to open from the same first clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "game/board/three_bv.h"
#include "game/noguess/fast_random.h"
#include "game/noguess/generator.h"
#include "game/noguess/solver.h"

namespace game::testing {
namespace {

class Sample {
 public:
  void add(double value) { values_.push_back(value); }
  double mean() const {
    double sum = 0;
    for (double value : values_) sum += value;
    return sum / static_cast<double>(values_.size());
  }
  double standardError() const {
    const double centre = mean();
    double squares = 0;
    for (double value : values_) squares += (value - centre) * (value - centre);
    const auto count = static_cast<double>(values_.size());
    return std::sqrt(squares / (count - 1) / count);
  }

 private:
  std::vector<double> values_;
};

// A uniform layout with no mine in the first square, drawn by another
// generator than the one under test.
MineField uniformLayout(const BoardShape& shape, int32_t mines, int32_t x, int32_t y, std::mt19937& random) {
  std::vector<int32_t> free;
  for (int32_t cell = 0; cell < shape.cells(); ++cell) {
    if (!inFirstSquare(shape, cell, x, y)) free.push_back(cell);
  }
  std::shuffle(free.begin(), free.end(), random);
  MineField field{shape, std::vector<uint8_t>(static_cast<size_t>(shape.cells()), 0)};
  for (int32_t i = 0; i < mines; ++i) field.mines[static_cast<size_t>(free[static_cast<size_t>(i)])] = 1;
  return field;
}

// 500 expert boards of each kind, from fixed seeds and the same first clicks.
// The 3BV of an expert board spreads by about 19, so the difference of the two
// means has a standard error near 1.2; a fair generator stays within three of
// them (about 3.6, or 2 %). The repair search alone, which leans towards
// boards with larger openings, comes out 6.2 lower here. (Over 2,000 boards
// the benchmark BM_NoGuess3BV measures the difference against the 1 % target.)
TEST(NoGuessDifficulty, ExpertBoardsAreAsHardAsTheUniformOnesTheSolverOpens) {
  const BoardShape shape{30, 15, false};
  const int32_t mines = 99, boards = 500;
  FastRandom clicks(31);
  std::mt19937 draws(2718);
  NoGuessSolver solver(shape);
  Sample noGuess, solvable;
  for (int32_t board = 1; board <= boards; ++board) {
    NoGuessRequest request;
    request.shape = shape;
    request.mines = mines;
    request.firstX = static_cast<int32_t>(clicks.below(static_cast<uint32_t>(shape.width)));
    request.firstY = static_cast<int32_t>(clicks.below(static_cast<uint32_t>(shape.height)));
    request.seed = static_cast<uint64_t>(board);
    request.budget = std::chrono::seconds(60);  // a slow sanitised build must not turn a board down
    const auto layout = generateNoGuess(request);
    ASSERT_TRUE(layout.has_value()) << "seed " << board;
    noGuess.add(threeBV(*layout));
    MineField field;
    do {
      field = uniformLayout(shape, mines, request.firstX, request.firstY, draws);
    } while (!solver.solve(field, request.firstX, request.firstY));
    solvable.add(threeBV(field));
  }
  const double tolerance = 3 * std::hypot(noGuess.standardError(), solvable.standardError());
  EXPECT_LT(tolerance, 5.0) << "too few boards to tell a biased generator";
  EXPECT_NEAR(noGuess.mean(), solvable.mean(), tolerance);
}

// Where hardly one uniform layout in 500 solves, the repair search still finds
// boards that open without a guess.
TEST(NoGuessDifficulty, ADenseBoardIsStillFoundByRepairs) {
  const BoardShape shape{9, 9, false};
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    NoGuessRequest request;
    request.shape = shape;
    request.mines = 28;
    request.firstX = static_cast<int32_t>(seed % 9);
    request.firstY = 4;
    request.seed = seed;
    request.budget = std::chrono::seconds(60);
    const auto layout = generateNoGuess(request);
    ASSERT_TRUE(layout.has_value()) << "seed " << seed;
    EXPECT_EQ(layout->mineCount(), 28);
    EXPECT_TRUE(NoGuessSolver(shape).solve(*layout, request.firstX, request.firstY)) << "seed " << seed;
  }
}

}  // namespace
}  // namespace game::testing
