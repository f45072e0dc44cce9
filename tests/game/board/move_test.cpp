// Playing a move: the cell it aims at, and what it says it changed.
#include "../game_fixture.h"
#include "game/board/move.h"

namespace game::testing {
namespace {

// Fixture for the move tests; it adds only the helper below to the shared game fixture.
class MoveTest : public GameTest {
 protected:
  // Uses designated initializers, so every other field of Move keeps its default and the tests
  // state only the action and the global cell.
  static Move at(Action action, int32_t x, int32_t y) { return Move{.action = action, .x = x, .y = y}; }
};

TEST_F(MoveTest, RevealSaysHowManyCellsItOpened) {
  // One mine in the corner: a reveal far from it floods everything else.
  auto game = riggedClassic(9, 9, {{0, 0}});
  const MoveResult result = game->play(at(Action::Reveal, 8, 8));
  EXPECT_TRUE(result.reached);
  // There are 81 cells and one of them is a mine, so this one move opens 80 cells.
  EXPECT_EQ(result.opened, 80);
  EXPECT_FALSE(result.ended) << "a win shows only at the win check";
  // Revealing an open cell still reaches it, but every other field compares equal to its default.
  EXPECT_EQ(game->play(at(Action::Reveal, 8, 8)), MoveResult{.reached = true}) << "nothing left to open there";
  // The move itself never sets win, so the test has to call checkwin after the flood.
  game->checkwin();
  EXPECT_EQ(game->win, 1);
}

TEST_F(MoveTest, MarksCycleAndCountFlags) {
  auto game = riggedClassic(9, 9, {{0, 0}, {4, 4}});
  // The mark cycle goes flag, then question mark, then bare. The flags field is the change in the
  // flag count: +1 here, -1 when the flag becomes a question mark, and 0 when the question mark is
  // cleared.
  const MoveResult flag = game->play(at(Action::Mark, 4, 4));
  EXPECT_EQ(flag.flags, 1);
  EXPECT_TRUE(flag.marked);
  const MoveResult question = game->play(at(Action::Mark, 4, 4));
  EXPECT_EQ(question.flags, -1);
  EXPECT_TRUE(question.marked);
  // Even with false as the second argument, the question mark left by the previous move is cleared
  // and reported as marked.
  const MoveResult cleared = game->play(at(Action::Mark, 4, 4), false);
  EXPECT_EQ(cleared.flags, 0);
  EXPECT_TRUE(cleared.marked);
  EXPECT_TRUE(game->play(at(Action::Mark, 4, 4), false).changed()) << "the cycle starts again";
}

TEST_F(MoveTest, AMineEndsTheGameWithTheMoveThatFoundIt) {
  auto game = riggedClassic(9, 9, {{4, 4}});
  // Revealing the mine opens just that one cell, ends the game and reports no win.
  const MoveResult lost = game->play(at(Action::Reveal, 4, 4));
  EXPECT_EQ(lost.opened, 1);
  EXPECT_TRUE(lost.ended);
  EXPECT_FALSE(lost.won);
  // Once the game is over, a further reveal does not report ended again.
  EXPECT_FALSE(game->play(at(Action::Reveal, 0, 0)).ended) << "only the move that ended it says so";
}

TEST_F(MoveTest, ChordOpensAroundASatisfiedClue) {
  auto game = riggedClassic(9, 9, {{4, 4}, {8, 8}});
  // Cell (3,3) touches the mine at (4,4), so this reveal opens only that numbered cell.
  game->play(at(Action::Reveal, 3, 3));
  game->play(at(Action::Mark, 4, 4));
  // The flag on (4,4) satisfies the clue of 1, so the chord opens the neighbours of (3,3) and lets
  // them flood.
  const MoveResult chord = game->play(at(Action::Chord, 3, 3));
  // 81 cells, minus 2 mines, minus the cell already open, gives 78.
  EXPECT_EQ(chord.opened, 81 - 2 - 1) << "its floods included";
  EXPECT_EQ(chord.flags, 0);
}

TEST_F(MoveTest, CellsWithoutAChunkAreNotReached) {
  auto classic = riggedClassic(9, 9, {{4, 4}});
  // Column -1 lies outside the classic board, so no chunk holds it and the move is not reached.
  EXPECT_FALSE(classic->play(at(Action::Reveal, -1, 3)).reached);
  auto infinite = minesweeper::newgame(5, 5, 10, modeInfinite, services());
  for (minesweeperindex* game : {classic.get(), infinite.get()}) {
    for (const Move& move : {at(Action::Reveal, -100, 0), at(Action::Mark, 40, 40), at(Action::Chord, 0, -30)}) {
      // A move on a cell that no chunk holds changes nothing, and every field of the result stays
      // at its default.
      EXPECT_EQ(game->play(move), MoveResult{}) << move.x << ", " << move.y;
    }
  }
}

// The pixel entry points are the moves of the cell under the pixel.
TEST_F(MoveTest, PixelEntryPointsPlayTheCellUnderThePixel) {
  auto byPixel = riggedClassic(9, 9, {{0, 0}, {6, 2}});
  auto byMove = riggedClassic(9, 9, {{0, 0}, {6, 2}});
  // With 16-pixel cells, pixel x 111 (6*16+15) is the last pixel of column 6 and pixel y 32 is the
  // first of row 2, so this marks cell (6,2).
  byPixel->mark(6 * 16 + 15, 2 * 16);
  byMove->play(at(Action::Mark, 6, 2));
  // Pixel (128, 143) lies inside cell (8,8), at the first pixel of its column and the last of its
  // row.
  byPixel->reveal(8 * 16, 8 * 16 + 15);
  byMove->play(at(Action::Reveal, 8, 8));
  // Both boards must agree on every cell's open and flagged state.
  for (int32_t y = 0; y < 9; ++y) {
    for (int32_t x = 0; x < 9; ++x) {
      const cell& a = *cellAt(*byPixel, x, y);
      const cell& b = *cellAt(*byMove, x, y);
      EXPECT_EQ(a.uncovered, b.uncovered) << x << ", " << y;
      EXPECT_EQ(a.marked, b.marked) << x << ", " << y;
    }
  }
  // totalcells counts the covered safe cells, so it also has to match after the flood.
  EXPECT_EQ(byPixel->totalcells, byMove->totalcells);
}

}  // namespace
}  // namespace game::testing
