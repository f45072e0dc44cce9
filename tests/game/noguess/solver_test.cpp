// The no-guess solver against brute force: on small boards every cell it calls
// safe or mined must be so in every mine layout that fits the open clues and the
// mine count, and with no component left unenumerated it must find all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "game/board/mine_field.h"
#include "game/noguess/solver.h"

namespace game::testing {
namespace {

int8_t clueOf(const MineField& field, const NeighbourTable& table, int32_t cell) {
  int8_t count = 0;
  for (int32_t n : table.of(cell)) count = static_cast<int8_t>(count + field.mines[static_cast<size_t>(n)]);
  return count;
}

MineField randomField(const BoardShape& shape, int32_t mines, std::mt19937& random) {
  MineField field{shape, std::vector<uint8_t>(static_cast<size_t>(shape.cells()), 0)};
  std::vector<int32_t> cells(static_cast<size_t>(shape.cells()));
  for (int32_t i = 0; i < shape.cells(); ++i) cells[static_cast<size_t>(i)] = i;
  std::shuffle(cells.begin(), cells.end(), random);
  for (int32_t i = 0; i < mines; ++i) field.mines[static_cast<size_t>(cells[static_cast<size_t>(i)])] = 1;
  return field;
}

// Which covered cells are mines in every fitting layout, and which in none.
struct Truth {
  std::vector<bool> alwaysMine, neverMine;
};

Truth bruteForce(const BoardShape& shape, const NeighbourTable& table, const std::vector<int8_t>& clues,
                 int32_t mineCount) {
  std::vector<int32_t> covered;
  std::vector<int32_t> bitOf(static_cast<size_t>(shape.cells()), -1);
  for (int32_t cell = 0; cell < shape.cells(); ++cell) {
    if (clues[static_cast<size_t>(cell)] < 0) {
      bitOf[static_cast<size_t>(cell)] = static_cast<int32_t>(covered.size());
      covered.push_back(cell);
    }
  }
  struct Check {
    uint32_t around;
    int32_t clue;
  };
  std::vector<Check> checks;
  for (int32_t cell = 0; cell < shape.cells(); ++cell) {
    if (clues[static_cast<size_t>(cell)] < 0) continue;
    uint32_t around = 0;
    for (int32_t n : table.of(cell)) {
      if (bitOf[static_cast<size_t>(n)] >= 0) around |= 1u << bitOf[static_cast<size_t>(n)];
    }
    checks.push_back({around, clues[static_cast<size_t>(cell)]});
  }
  uint32_t everMine = 0, everSafe = 0;
  const uint32_t all = (1u << covered.size()) - 1;
  for (uint32_t layout = 0; layout <= all; ++layout) {
    if (std::popcount(layout) != mineCount) continue;
    bool fits = true;
    for (const Check& check : checks) fits = fits && std::popcount(layout & check.around) == check.clue;
    if (!fits) continue;
    everMine |= layout;
    everSafe |= ~layout & all;
  }
  Truth truth{std::vector<bool>(static_cast<size_t>(shape.cells()), false),
              std::vector<bool>(static_cast<size_t>(shape.cells()), false)};
  for (size_t bit = 0; bit < covered.size(); ++bit) {
    truth.alwaysMine[static_cast<size_t>(covered[bit])] = !((everSafe >> bit) & 1);
    truth.neverMine[static_cast<size_t>(covered[bit])] = !((everMine >> bit) & 1);
  }
  return truth;
}

struct SmallBoard {
  BoardShape shape;
  int32_t minMines, maxMines;
};

std::string boardName(const ::testing::TestParamInfo<SmallBoard>& board) {
  const BoardShape& shape = board.param.shape;
  return std::to_string(shape.width) + "x" + std::to_string(shape.height) + (shape.wrap ? "wrap" : "");
}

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

    const std::vector<Knowledge> deduced = solver.deduce(clues, mines);
    const Truth truth = bruteForce(shape, table, clues, mines);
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
  // The positions must exercise every outcome, or the comparison proves little.
  EXPECT_GT(deducedSafe, 100);
  EXPECT_GT(deducedMines, 100);
  EXPECT_GT(undecided, 100);
  EXPECT_LT(capped, 15);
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
