// The numbers every part of the game reads about boards.
#include <gtest/gtest.h>

#include <climits>

#include "game/board/board_kind.h"

namespace game::testing {
namespace {

struct LimitCase {
  int32_t width, height, mines;
  int32_t wantWidth, wantHeight, wantMines;
};

TEST(BoardKindTest, ClassicBoardsAreBroughtWithinTheLimits) {
  const LimitCase cases[] = {
      {9, 9, 10, 9, 9, 10},            // a named board stays as it is
      {4, 1, 5, 5, 5, 5},              // sides below 5
      {201, 500, 5, 200, 200, 5},      // sides above 200
      {5, 5, 17, 5, 5, 16},            // (w - 1) x (h - 1) mines at most
      {200, 200, 20000, 200, 200, 9999},
      {30, 16, -3, 30, 16, 0},
  };
  for (const LimitCase& c : cases) {
    const BoardKind kind = limitClassicBoard(c.width, c.height, c.mines, true);
    EXPECT_EQ(kind, BoardKind::classic(c.wantWidth, c.wantHeight, c.wantMines, true))
        << c.width << " x " << c.height << ", " << c.mines;
    EXPECT_TRUE(validBoard(kind.width, kind.height, kind.mines));
  }
}

TEST(BoardKindTest, NamedBoardsAreValidAndDistinct) {
  for (size_t i = 0; i < namedBoards.size(); ++i) {
    const NamedBoard& board = namedBoards[i];
    EXPECT_TRUE(validBoard(board.width, board.height, board.mines)) << board.key;
    for (size_t j = i + 1; j < namedBoards.size(); ++j) EXPECT_NE(board.kind(), namedBoards[j].kind());
  }
}

TEST(BoardKindTest, DensityLaws) {
  EXPECT_EQ(classicDensity(30, 15, 99), 22);
  EXPECT_EQ(classicDensity(9, 9, 10), 12);
  EXPECT_EQ(chunkLevel(10, 0, 0), 10);
  EXPECT_EQ(chunkLevel(10, -3, 4), 17);
  EXPECT_EQ(chunkLevel(-100, 2, -2), -96);
  EXPECT_EQ(chunkLevel(INT32_MAX - 1, INT32_MIN, INT32_MIN), INT32_MAX) << "saturates instead of overflowing";
}

}  // namespace
}  // namespace game::testing
