// Hints against brute force: from positions reached by play on small boards,
// every hinted cell is safe in every layout that fits what is shown, it is the
// nearest such cell, and "a guess is needed" comes only when no cell is safe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <tuple>
#include <vector>

#include "game/board/mine_field.h"
#include "game/noguess/hint.h"
#include "game/noguess/layout_brute_force.h"

namespace game::testing {
namespace {

// Opens a cell as the game does: a zero opens its neighbours too.
void reveal(const MineField& field, const NeighbourTable& table, std::vector<int8_t>& shown, int32_t start) {
  std::vector<int32_t> stack{start};
  while (!stack.empty()) {
    const int32_t cell = stack.back();
    stack.pop_back();
    if (shown[static_cast<size_t>(cell)] >= 0) continue;
    shown[static_cast<size_t>(cell)] = clueOf(field, table, cell);
    if (shown[static_cast<size_t>(cell)] != 0) continue;
    for (int32_t n : table.of(cell)) stack.push_back(n);
  }
}

int32_t coveredCount(const std::vector<int8_t>& shown) {
  return static_cast<int32_t>(std::count_if(shown.begin(), shown.end(), [](int8_t s) { return s < 0; }));
}

int32_t randomBelow(std::mt19937& random, int32_t bound) {
  return std::uniform_int_distribution<int32_t>(0, bound - 1)(random);
}

// Flags about a quarter of the covered cells, mines or not.
void flagSome(std::vector<int8_t>& shown, std::mt19937& random) {
  for (int8_t& cell : shown) {
    if (cell < 0 && randomBelow(random, 4) == 0) cell = shownFlagged;
  }
}

int32_t apart(int32_t a, int32_t b, int32_t size, bool wrap) {
  const int32_t d = std::abs(a - b);
  return wrap ? std::min(d, size - d) : d;
}

// What the hint must be: among the cells the brute force proves safe, unflagged
// before flagged, then the nearest, then the first in reading order.
Hint expectedHint(const ShownBoard& board, const Truth& truth, const std::vector<int32_t>& truthCell, int32_t nearX,
                  int32_t nearY) {
  Hint best{HintOutcome::nothingLeft};
  std::tuple<bool, int32_t> bestRank{true, INT32_MAX};
  bool anyUnproven = false;
  for (int32_t y = 0; y < board.shape.height; ++y) {
    for (int32_t x = 0; x < board.shape.width; ++x) {
      const int8_t shown = board.at(x, y);
      if (shown >= 0) continue;
      const auto cell = static_cast<size_t>(truthCell[static_cast<size_t>(board.shape.index(x, y))]);
      anyUnproven |= !truth.neverMine[cell] && !truth.alwaysMine[cell];
      if (!truth.neverMine[cell]) continue;
      const int32_t dx = apart(x, nearX, board.shape.width, board.shape.wrap);
      const int32_t dy = apart(y, nearY, board.shape.height, board.shape.wrap);
      const std::tuple<bool, int32_t> rank{shown == shownFlagged, dx * dx + dy * dy};
      if (rank >= bestRank) continue;
      bestRank = rank;
      best = {HintOutcome::safeCell, x, y, shown == shownFlagged};
    }
  }
  if (best.outcome == HintOutcome::nothingLeft && anyUnproven) best.outcome = HintOutcome::guessNeeded;
  return best;
}

struct Tally {
  int32_t safe = 0, flaggedSafe = 0, guess = 0, nothingLeft = 0;

  void count(const Hint& hint) {
    safe += hint.outcome == HintOutcome::safeCell;
    flaggedSafe += hint.flagged;
    guess += hint.outcome == HintOutcome::guessNeeded;
    nothingLeft += hint.outcome == HintOutcome::nothingLeft;
  }
};

void expectSameHint(const Hint& got, const Hint& expected, int32_t trial) {
  ASSERT_EQ(static_cast<int>(got.outcome), static_cast<int>(expected.outcome)) << "trial " << trial;
  if (expected.outcome != HintOutcome::safeCell) return;
  EXPECT_EQ(got.x, expected.x) << "trial " << trial;
  EXPECT_EQ(got.y, expected.y) << "trial " << trial;
  EXPECT_EQ(got.flagged, expected.flagged) << "trial " << trial;
}

class HintAgainstBruteForce : public ::testing::TestWithParam<SmallBoard> {};

TEST_P(HintAgainstBruteForce, NamesTheNearestCellThatEveryFittingLayoutLeavesSafe) {
  const SmallBoard board = GetParam();
  const BoardShape& shape = board.shape;
  const NeighbourTable table(shape);
  std::vector<int32_t> sameCell(static_cast<size_t>(shape.cells()));
  for (int32_t cell = 0; cell < shape.cells(); ++cell) sameCell[static_cast<size_t>(cell)] = cell;
  std::mt19937 random(61125u + static_cast<uint32_t>(shape.cells() * 2 + shape.wrap));
  Tally tally;
  for (int32_t trial = 0; trial < 600; ++trial) {
    const int32_t mines = std::uniform_int_distribution<int32_t>(board.minMines, board.maxMines)(random);
    const MineField field = randomField(shape, mines, random);
    std::vector<int32_t> safe;
    for (int32_t cell = 0; cell < shape.cells(); ++cell) {
      if (!field.mines[static_cast<size_t>(cell)]) safe.push_back(cell);
    }
    // Play random safe cells until at most 14 stay covered, then on as a careful
    // player would, by cells that logic proves safe, until stuck or tired.
    ShownBoard shown{shape, std::vector<int8_t>(static_cast<size_t>(shape.cells()), shownCovered)};
    while (coveredCount(shown.cells) > 14) {
      reveal(field, table, shown.cells, safe[static_cast<size_t>(randomBelow(random, static_cast<int32_t>(safe.size())))]);
    }
    Truth truth = bruteForce(shape, table, shown.cells, mines);
    for (int32_t steps = randomBelow(random, 4); steps > 0; --steps) {
      std::vector<int32_t> proven;
      for (int32_t cell = 0; cell < shape.cells(); ++cell) {
        if (shown.cells[static_cast<size_t>(cell)] < 0 && truth.neverMine[static_cast<size_t>(cell)]) proven.push_back(cell);
      }
      if (proven.empty()) break;
      reveal(field, table, shown.cells, proven[static_cast<size_t>(randomBelow(random, static_cast<int32_t>(proven.size())))]);
      truth = bruteForce(shape, table, shown.cells, mines);
    }
    flagSome(shown.cells, random);
    const int32_t nearX = randomBelow(random, shape.width), nearY = randomBelow(random, shape.height);

    const Hint hint = findHint(shown, mines, nearX, nearY);
    expectSameHint(hint, expectedHint(shown, truth, sameCell, nearX, nearY), trial);
    if (::testing::Test::HasFatalFailure()) return;
    tally.count(hint);
  }
  // The positions must reach every outcome, or the comparison proves little.
  // (Small wrap-around boards are so tightly bound that play is rarely stuck.)
  EXPECT_GT(tally.safe, 100);
  EXPECT_GT(tally.flaggedSafe, 5);
  EXPECT_GT(tally.guess, 2);
  EXPECT_GT(tally.nothingLeft, 5);
}

// Dense enough that play often gets stuck: a wrap-around board opens widely.
INSTANTIATE_TEST_SUITE_P(SmallBoards, HintAgainstBruteForce,
                         ::testing::Values(SmallBoard{{5, 5, false}, 3, 10}, SmallBoard{{7, 4, false}, 4, 11},
                                           SmallBoard{{7, 4, true}, 5, 12}, SmallBoard{{6, 5, true}, 5, 12},
                                           SmallBoard{{6, 6, false}, 5, 14}),
                         boardName);

// An infinite board's view: a window onto a larger field, whose numbers are
// all the hint may use; the field's edges lie outside the window and its ring.
TEST(HintInView, NamesOnlyCellsThatTheNumbersInViewProveSafe) {
  const BoardShape world{10, 10, false};
  const NeighbourTable table(world);
  std::mt19937 random(90210u);
  Tally tally;
  int32_t positions = 0;
  for (int32_t trial = 0; positions < 800; ++trial) {
    const MineField field = randomField(world, 10 + randomBelow(random, 16), random);
    const int32_t width = 3 + randomBelow(random, 4), height = 3 + randomBelow(random, 3);
    const int32_t left = 1 + randomBelow(random, world.width - 1 - width);
    const int32_t top = 1 + randomBelow(random, world.height - 1 - height);
    std::vector<int8_t> worldShown(static_cast<size_t>(world.cells()), shownCovered);
    // Play spreads from what is open, as it does on an infinite board.
    for (int32_t reveals = 1 + randomBelow(random, 8); reveals > 0; --reveals) {
      std::vector<int32_t> next, anywhere;
      for (int32_t y = top; y < top + height; ++y) {
        for (int32_t x = left; x < left + width; ++x) {
          const int32_t cell = world.index(x, y);
          if (field.mines[static_cast<size_t>(cell)] || worldShown[static_cast<size_t>(cell)] >= 0) continue;
          const auto neighbours = table.of(cell);
          const bool touching = std::any_of(neighbours.begin(), neighbours.end(), [&](int32_t n) {
            return worldShown[static_cast<size_t>(n)] >= 0;
          });
          (touching ? next : anywhere).push_back(cell);
        }
      }
      const std::vector<int32_t>& pool = next.empty() ? anywhere : next;
      if (pool.empty()) break;
      reveal(field, table, worldShown, pool[static_cast<size_t>(randomBelow(random, static_cast<int32_t>(pool.size())))]);
    }
    // Only the view shows its numbers; the rest of the world is as good as covered.
    ShownBoard view{{width, height, false}, std::vector<int8_t>(static_cast<size_t>(width * height))};
    std::vector<int8_t> clues(static_cast<size_t>(world.cells()), -1);
    std::vector<int32_t> worldCell(view.cells.size());
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        const auto cell = static_cast<size_t>(world.index(left + x, top + y));
        worldCell[static_cast<size_t>(view.shape.index(x, y))] = static_cast<int32_t>(cell);
        view.cells[static_cast<size_t>(view.shape.index(x, y))] = worldShown[cell];
        clues[cell] = worldShown[cell];
      }
    }
    int32_t unknownsNextToNumbers = 0;
    for (int32_t cell = 0; cell < world.cells(); ++cell) {
      if (clues[static_cast<size_t>(cell)] >= 0) continue;
      const auto neighbours = table.of(cell);
      unknownsNextToNumbers += std::any_of(neighbours.begin(), neighbours.end(),
                                           [&](int32_t n) { return clues[static_cast<size_t>(n)] >= 0; });
    }
    if (unknownsNextToNumbers > 18) continue;  // too many for the brute force
    ++positions;
    flagSome(view.cells, random);
    const int32_t nearX = randomBelow(random, width), nearY = randomBelow(random, height);

    const Truth truth = bruteForce(world, table, clues, anyNumberOfMines);
    const Hint hint = findHintInView(view, nearX, nearY);
    expectSameHint(hint, expectedHint(view, truth, worldCell, nearX, nearY), trial);
    if (::testing::Test::HasFatalFailure()) return;
    tally.count(hint);
  }
  EXPECT_GT(tally.safe, 50);
  EXPECT_GT(tally.flaggedSafe, 2);
  EXPECT_GT(tally.guess, 50);
  EXPECT_GT(tally.nothingLeft, 2);
}

ShownBoard coveredBoard(const BoardShape& shape) {
  return {shape, std::vector<int8_t>(static_cast<size_t>(shape.cells()), shownCovered)};
}

TEST(Hint, BeforeTheFirstRevealTheCellAskedAboutIsSafeUnlessFlagged) {
  ShownBoard board = coveredBoard({9, 9, false});
  Hint hint = findHint(board, 10, 4, 6);
  EXPECT_EQ(hint.outcome, HintOutcome::safeCell);
  EXPECT_EQ(std::tie(hint.x, hint.y), std::make_tuple(4, 6));
  board.cells[static_cast<size_t>(board.shape.index(4, 6))] = shownFlagged;
  hint = findHint(board, 10, 4, 6);
  EXPECT_EQ(hint.outcome, HintOutcome::safeCell);
  EXPECT_EQ(std::tie(hint.x, hint.y), std::make_tuple(4, 5));
  EXPECT_FALSE(hint.flagged);
}

TEST(Hint, ABoardWithoutCellsHasNothingLeftToOpen) {
  EXPECT_EQ(findHint(coveredBoard({0, 0, false}), 0, 0, 0).outcome, HintOutcome::nothingLeft);
  EXPECT_EQ(findHintInView(coveredBoard({0, 3, false}), 0, 0).outcome, HintOutcome::nothingLeft);
}

// A wrap-around strip: the covered top row is seen from both sides by numbers
// that all say 1, so every third cell holds a mine, in three ways no number
// tells apart. That row is one part of 60 cells, more than the solver
// enumerates: it must say it gave up, not that a guess is needed.
TEST(Hint, APartTooLargeToEnumerateIsReportedAsUndecided) {
  ShownBoard board = coveredBoard({60, 3, true});
  for (int32_t x = 0; x < 60; ++x) {
    board.cells[static_cast<size_t>(board.shape.index(x, 1))] = 1;
    board.cells[static_cast<size_t>(board.shape.index(x, 2))] = 1;
  }
  EXPECT_EQ(findHint(board, 20, 0, 0).outcome, HintOutcome::undecided);
}

}  // namespace
}  // namespace game::testing
