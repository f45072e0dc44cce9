// 3BV and 3BV solved on small boards worked out by hand.
#include "game/board/three_bv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../layouts.h"

namespace game::testing {
namespace {

// '#' is an open cell.
std::vector<uint8_t> openedOf(const std::vector<std::string>& rows) {
  std::vector<uint8_t> opened;
  for (const std::string& row : rows) {
    for (const char c : row) opened.push_back(c == '#' ? 1 : 0);
  }
  return opened;
}

struct Case {
  const char* name;
  std::vector<std::string> rows;
  bool wrap;
  int32_t threeBV;
};

class ThreeBVCases : public ::testing::TestWithParam<Case> {};

TEST_P(ThreeBVCases, CountsOpeningsAndLoneNumbers) {
  EXPECT_EQ(threeBV(fieldOf(GetParam().rows, GetParam().wrap)), GetParam().threeBV);
}

INSTANTIATE_TEST_SUITE_P(
    HandMade, ThreeBVCases,
    ::testing::Values(
        // No mine: one opening covers the board.
        Case{"Empty", {"...", "...", "..."}, false, 1},
        Case{"AllMines", {"***", "***", "***"}, false, 0},
        // Every safe cell touches the centre mine: eight lone numbers.
        Case{"CentreMine", {"...", ".*.", "..."}, false, 8},
        // Corner mines: four edge cells of 2 and the centre 4, no zero.
        Case{"CornerMines", {"*.*", "...", "*.*"}, false, 5},
        // Two zero cells at the ends, each its own opening with its 1.
        Case{"TwoOpeningsInARow", {"..*.."}, false, 2},
        // Two openings touching only at a corner ((2,1) and (1,2)) are one.
        Case{"DiagonalZerosJoin", {"*...", "....", "....", "...*"}, false, 1},
        // Left column: three numbers behind the mines; right: one opening.
        Case{"OpeningAndLoneNumbers", {".*...", ".*...", ".*..."}, false, 4},
        // Wrapped, the left column touches the opening across the edge.
        Case{"WrapJoinsNumbersToOpening", {".*...", ".*...", ".*..."}, true, 1},
        // The openings at the two edges meet across them when wrapped.
        Case{"OpeningsAtEdges", {"...*...", "...*...", "...*..."}, false, 2},
        Case{"WrapJoinsOpenings", {"...*...", "...*...", "...*..."}, true, 1},
        // A wrapped board with one mine: every cell around it is a number
        // beside the one opening of the rest.
        Case{"WrapOneMine", {"....", "....", ".*..", "...."}, true, 1}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(ThreeBVSolved, CountsWhatThePlayerCompleted) {
  const MineField field = fieldOf({".*...", ".*...", ".*..."}, false);
  const ThreeBVMap map(field);
  ASSERT_EQ(map.total(), 4);
  struct Step {
    const char* what;
    std::vector<std::string> opened;
    int32_t solved;
  };
  const Step steps[] = {
      {"nothing", {".....", ".....", "....."}, 0},
      // A number on the opening's border is part of the opening, not a unit.
      {"border number only", {"..#..", ".....", "....."}, 0},
      {"the opening", {"..###", "..###", "..###"}, 1},
      {"opening and a lone number", {"#.###", "..###", "..###"}, 2},
      {"every safe cell", {"#.###", "#.###", "#.###"}, 4},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(map.solved(openedOf(step.opened)), step.solved) << step.what;
    EXPECT_EQ(threeBVSolved(field, openedOf(step.opened)), step.solved) << step.what;
  }
}

TEST(ThreeBVSolved, AnOpeningAcrossTheEdgeCountsOnce) {
  const MineField field = fieldOf({"...*...", "...*...", "...*..."}, true);
  EXPECT_EQ(threeBVSolved(field, openedOf({"###.###", "###.###", "###.###"})), 1);
  // One zero cell open on each side: still the one opening.
  EXPECT_EQ(threeBVSolved(field, openedOf({"#.....#", ".......", "......."})), 1);
}

}  // namespace
}  // namespace game::testing
