// The no-guess solver against brute force: on small boards every cell it calls
// safe or mined must be so in every mine layout that fits the open clues and the
// mine count, and with no component left unenumerated it must find all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/board/mine_field.h"
#include "game/noguess/layout_brute_force.h"
#include "game/noguess/solver.h"

namespace game::testing {
namespace {

static_assert(anyNumberOfMines == NoGuessSolver::anyMineCount);

class SolverAgainstBruteForce : public ::testing::TestWithParam<SmallBoard> {};

TEST_P(SolverAgainstBruteForce, DeducesExactlyTheCellsThatEveryFittingLayoutAgreesOn) {
  const SmallBoard board = GetParam();
  const BoardShape& shape = board.shape;
  const NeighbourTable table(shape);
  NoGuessSolver solver(shape);
  std::mt19937 random(20240611u + static_cast<uint32_t>(shape.cells() * 2 + shape.wrap));
  int32_t deducedSafe = 0, deducedMines = 0, undecided = 0, capped = 0;
  for (int32_t trial = 0; trial < 1500; ++trial) {
    const int32_t mines = std::uniform_int_distribution<int32_t>(board.minMines, board.maxMines)(random);
    const MineField field = randomField(shape, mines, random);
    // Open a random share of the safe cells, leaving at most 16 covered for the brute force.
    std::vector<int32_t> safe;
    for (int32_t cell = 0; cell < shape.cells(); ++cell) {
      if (!field.mines[static_cast<size_t>(cell)]) safe.push_back(cell);
    }
    std::shuffle(safe.begin(), safe.end(), random);
    const int32_t leastOpen = std::min(std::max(1, shape.cells() - 16), static_cast<int32_t>(safe.size()));
    const int32_t open = std::uniform_int_distribution<int32_t>(leastOpen, static_cast<int32_t>(safe.size()))(random);
    std::vector<int8_t> clues(static_cast<size_t>(shape.cells()), -1);
    for (int32_t i = 0; i < open; ++i) {
      const int32_t cell = safe[static_cast<size_t>(i)];
      clues[static_cast<size_t>(cell)] = clueOf(field, table, cell);
    }

    // With the mine count, and with the numbers alone as on an infinite board.
    for (const int32_t mineCount : {mines, NoGuessSolver::anyMineCount}) {
      const std::vector<Knowledge> deduced = solver.deduce(clues, mineCount);
      const Truth truth = bruteForce(shape, table, clues, mineCount);
      // A component left unenumerated may leave cells undecided, never wrongly decided.
      const bool exact = !solver.capped();
      capped += !exact;
      for (int32_t cell = 0; cell < shape.cells(); ++cell) {
        const auto at = static_cast<size_t>(cell);
        if (clues[at] >= 0) {
          ASSERT_EQ(deduced[at], Knowledge::safe);
          continue;
        }
        const Knowledge expected = truth.neverMine[at]    ? Knowledge::safe
                                   : truth.alwaysMine[at] ? Knowledge::mine
                                                          : Knowledge::unknown;
        if (exact || deduced[at] != Knowledge::unknown) {
          ASSERT_EQ(deduced[at], expected) << "trial " << trial << " cell " << cell;
        }
        deducedSafe += expected == Knowledge::safe;
        deducedMines += expected == Knowledge::mine;
        undecided += expected == Knowledge::unknown;
      }
    }
  }
  // The positions must exercise every outcome, or the comparison proves little.
  EXPECT_GT(deducedSafe, 100);
  EXPECT_GT(deducedMines, 100);
  EXPECT_GT(undecided, 100);
  EXPECT_LT(capped, 30);
}

INSTANTIATE_TEST_SUITE_P(SmallBoards, SolverAgainstBruteForce,
                         ::testing::Values(SmallBoard{{5, 5, false}, 2, 9}, SmallBoard{{7, 4, false}, 3, 10},
                                           SmallBoard{{5, 5, true}, 2, 9}, SmallBoard{{6, 5, true}, 3, 10},
                                           SmallBoard{{6, 6, false}, 4, 12}),
                         boardName);

TEST(NoGuessSolver, PlaysOnlySafeCellsAndMarksOnlyMines) {
  const BoardShape shapes[] = {{9, 9, false}, {12, 12, true}, {16, 16, false}};
  const int32_t mineCounts[] = {10, 20, 40};
  std::mt19937 random(7);
  for (size_t s = 0; s < 3; ++s) {
    NoGuessSolver solver(shapes[s]);
    int32_t solved = 0;
    for (int32_t trial = 0; trial < 300; ++trial) {
      MineField field = randomField(shapes[s], mineCounts[s], random);
      const int32_t x = 4, y = 4;
      for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) field.mines[static_cast<size_t>(shapes[s].index(x + dx, y + dy))] = 0;
      }
      const bool done = solver.solve(field, x, y);
      int32_t openSafe = 0;
      for (int32_t cell = 0; cell < shapes[s].cells(); ++cell) {
        const bool mine = field.mines[static_cast<size_t>(cell)] != 0;
        if (solver.isOpen(cell) || solver.knowledge(cell) == Knowledge::safe) {
          ASSERT_FALSE(mine);
        }
        if (solver.knowledge(cell) == Knowledge::mine) {
          ASSERT_TRUE(mine);
        }
        openSafe += solver.isOpen(cell);
      }
      EXPECT_EQ(done, openSafe == shapes[s].cells() - field.mineCount());
      solved += done;
    }
    EXPECT_GT(solved, 0);
    EXPECT_LT(solved, 300);
  }
}

TEST(NeighbourTable, CrossesTheEdgesOnlyOnAWrapAroundBoard) {
  const NeighbourTable plain(BoardShape{5, 6, false});
  const NeighbourTable wrapped(BoardShape{5, 6, true});
  const BoardShape shape{5, 6, false};
  EXPECT_EQ(plain.of(shape.index(0, 0)).size(), 3u);
  EXPECT_EQ(plain.of(shape.index(2, 0)).size(), 5u);
  EXPECT_EQ(plain.of(shape.index(2, 2)).size(), 8u);
  const auto corner = wrapped.of(shape.index(0, 0));
  ASSERT_EQ(corner.size(), 8u);
  const std::vector<int32_t> got(corner.begin(), corner.end());
  for (int32_t expected : {shape.index(4, 5), shape.index(0, 5), shape.index(1, 5), shape.index(4, 0),
                           shape.index(1, 0), shape.index(4, 1), shape.index(0, 1), shape.index(1, 1)}) {
    EXPECT_NE(std::find(got.begin(), got.end(), expected), got.end()) << expected;
  }
}

TEST(NeighbourTable, FirstSquareReachesAcrossTheEdgesOnlyWhenWrapping) {
  const BoardShape plain{9, 9, false}, wrapped{9, 9, true};
  EXPECT_TRUE(inFirstSquare(plain, plain.index(1, 1), 0, 0));
  EXPECT_FALSE(inFirstSquare(plain, plain.index(8, 8), 0, 0));
  EXPECT_TRUE(inFirstSquare(wrapped, wrapped.index(8, 8), 0, 0));
  EXPECT_TRUE(inFirstSquare(wrapped, wrapped.index(8, 1), 0, 0));
  EXPECT_FALSE(inFirstSquare(wrapped, wrapped.index(7, 0), 0, 0));
}

}  // namespace
}  // namespace game::testing
