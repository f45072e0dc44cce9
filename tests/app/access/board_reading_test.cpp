// What a screen reader reads of the board: each cell in view by its state and
// place, the HUD's figures, the status line, and what the toolkit is told
// as moves are played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/access/board_reading.h"
#include "app/shell_fixture.h"
#include "render/time_format.h"

namespace apptest {
namespace {

// Each helper asks the fake GUI's reader afresh, so results follow board changes made after the
// fixture started.
class BoardReadingTest : public ShellTest {
 protected:
  const gui::BoardReader& reader() const { return *fake.boardReader; }
  gui::BoardArea area() const { return reader().area(); }
  // Row first, then column, while board cells elsewhere are (gx, gy): name(3, 6) reads
  // classicCell(6, 3).
  std::string name(int row, int column) const { return reader().cellName(row, column); }
  // A covered cell with or without a mine on the current classic board.
  std::pair<int, int> coveredCell(bool mine) {
    // Returns the first match scanning row by row, or {-1, -1}; the tests call it after a first
    // click, when both kinds remain covered.
    const game::minesweeperindex& game = app->currentGame();
    for (int gy = 0; gy < game.totalheight; ++gy)
      for (int gx = 0; gx < game.totalwidth; ++gx)
        if (classicCell(gx, gy).mine == (mine ? 1 : 0) && !classicCell(gx, gy).uncovered) return {gx, gy};
    return {-1, -1};
  }
  void rightClickCell(int gx, int gy) {
    // Cells are 16 pixels, +8 reaches the middle, and the scroll turns board pixels into view
    // pixels: gx 2 with no scroll gives x 40.
    moveMouse(static_cast<int>(gx * 16 + 8 - view().scrollX), static_cast<int>(gy * 16 + 8 - view().scrollY));
    emit(gui::MouseDown, gui::ButtonRight);
    emit(gui::MouseUp, gui::ButtonRight);
    passes(4);
  }
};

// what names the test case; the five ints are copied into the cell; name is what the reader must
// say.
struct CellLook {
  const char* what;
  int uncovered, marked, unknown, mine, minearound;
  const char* name;
};

class CellNames : public BoardReadingTest, public ::testing::WithParamInterface<CellLook> {};

// Column 6, row 3 counted from zero is read as row 4, column 7.
TEST_P(CellNames, ACellIsNamedByItsStateThenItsRowAndColumnFromOne) {
  app->startClassicGame(9, 9, 10, 0);
  game::cell& c = classicCell(6, 3);
  c.uncovered = GetParam().uncovered;
  c.marked = GetParam().marked;
  c.unknown = GetParam().unknown;
  c.mine = GetParam().mine;
  c.minearound = GetParam().minearound;
  EXPECT_EQ(name(3, 6), GetParam().name);
}

// coveredMine and questionMark show a covered mine is never told; mine with minearound 2 shows a
// mine outranks its count.
INSTANTIATE_TEST_SUITE_P(
    States, CellNames,
    ::testing::Values(CellLook{"covered", 0, 0, 0, 0, 0, "covered, row 4, column 7"},
                      CellLook{"coveredMine", 0, 0, 0, 1, 0, "covered, row 4, column 7"},
                      CellLook{"flagged", 0, 1, 0, 0, 0, "flagged, row 4, column 7"},
                      CellLook{"questionMark", 0, 0, 1, 1, 0, "question mark, row 4, column 7"},
                      CellLook{"number", 1, 0, 0, 0, 3, "3, row 4, column 7"},
                      CellLook{"eight", 1, 0, 0, 0, 8, "8, row 4, column 7"},
                      CellLook{"empty", 1, 0, 0, 0, 0, "empty, row 4, column 7"},
                      CellLook{"mine", 1, 0, 0, 1, 2, "mine, row 4, column 7"}),
    [](const ::testing::TestParamInfo<CellLook>& look) { return std::string(look.param.what); });

TEST_F(BoardReadingTest, AClassicBoardInViewIsReadWholeAndNoFurther) {
  app->startClassicGame(9, 9, 10, 0);
  const gui::BoardArea shown = area();
  EXPECT_EQ(shown.firstRow, 0);
  EXPECT_EQ(shown.firstColumn, 0);
  EXPECT_EQ(shown.rows, 9);
  EXPECT_EQ(shown.columns, 9);
  EXPECT_EQ(shown.cellSize, 16);
  // The cell a click at its middle reaches is the one drawn there.
  const int middleX = static_cast<int>(4 * 16 + 8 - view().scrollX), middleY = static_cast<int>(2 * 16 + 8 - view().scrollY);
  EXPECT_LE(shown.left + 4 * 16, middleX);
  EXPECT_GT(shown.left + 5 * 16, middleX);
  EXPECT_LE(shown.top + 2 * 16, middleY);
  EXPECT_GT(shown.top + 3 * 16, middleY);
}

TEST_F(BoardReadingTest, ABoardLargerThanTheCanvasIsReadAsFarAsItIsShown) {
  app->startClassicGame(100, 100, 10, 0);
  view().scrollX = 40 * 16 + 3;  // the view's left edge inside column 40
  view().scrollY = -100;         // above the board
  const gui::BoardArea shown = area();
  EXPECT_EQ(shown.firstColumn, 40);
  EXPECT_EQ(shown.left, -4);
  EXPECT_EQ(shown.columns, 32);  // 494 pixels from 4 pixels into column 40 reach 2 pixels into column 71
  EXPECT_EQ(shown.firstRow, 0);
  // The board starts 100 pixels down, undoing the negative scroll.
  EXPECT_EQ(shown.top, 100);
  EXPECT_EQ(shown.rows, 14);  // row 13 ends at the canvas's last pixel row
}

TEST_F(BoardReadingTest, TheCopiesOfAWrapAroundBoardReadAsTheCellsTheyCopy) {
  app->startClassicGame(12, 12, 20, 1);
  const gui::BoardArea shown = area();
  EXPECT_LT(shown.firstColumn, 0);
  EXPECT_GT(shown.firstColumn + shown.columns, 12);
  EXPECT_LT(shown.firstRow, 0);
  classicCell(3, 0).marked = 1;
  EXPECT_EQ(name(0, 3), "flagged, row 1, column 4");
  // Wrapping takes each side modulo 12: row 12 and column 15 fold to row 0, column 3; -12 to 0; -1
  // to 11, read as "row 12, column 12".
  EXPECT_EQ(name(12, 15), "flagged, row 1, column 4");
  EXPECT_EQ(name(-12, 3), "flagged, row 1, column 4");
  EXPECT_EQ(name(-1, -1), "covered, row 12, column 12");
}

TEST_F(BoardReadingTest, AnInfiniteBoardIsReadAcrossTheWholeCanvasAndItsUnmadeChunksAreCovered) {
  app->startInfiniteGame(0, 10);
  const gui::BoardArea shown = area();
  // The area covers the whole canvas width and at most two more 16-pixel columns of partial cells.
  EXPECT_GE(shown.columns * 16, 494);
  EXPECT_LE(shown.columns * 16, 494 + 32);
  EXPECT_GE(shown.rows * 16, 323);
  EXPECT_LE(shown.left, 0);
  EXPECT_GT(shown.left, -16);
  // That chunk was never made, yet its cells read as covered; negative places are shown plus one,
  // so -200 reads -199.
  ASSERT_EQ(app->currentGame().getgrid(-40, -40), nullptr);
  EXPECT_EQ(name(-200, -200), "covered, row -199, column -199");
  // map is indexed column then row here: map[1][2] is read by name(2, 1).
  app->currentGame().origin->map[1][2].uncovered = 1;
  app->currentGame().origin->map[1][2].minearound = 2;
  EXPECT_EQ(name(2, 1), "2, row 3, column 2");
}

TEST_F(BoardReadingTest, ClassicFiguresFollowTheHud) {
  app->startClassicGame(9, 9, 10, 0);
  EXPECT_EQ(reader().figures(), (std::vector<std::string>{"Mines left: 10", "Time: 0 seconds"}));
  clickCell(4, 4);
  const auto [gx, gy] = coveredCell(false);
  // Flagging a covered safe cell drops the mines left from 10 to 9.
  rightClickCell(gx, gy);
  // fake.now is in milliseconds, as the division by 1000 below shows; the assertion makes sure the
  // clock counted it.
  fake.now += 5400;
  const game::minesweeperindex& game = app->currentGame();
  ASSERT_GE(game.timePlayed(), 5400U);
  EXPECT_EQ(reader().figures(), (std::vector<std::string>{"Mines left: 9", "Time: " + std::to_string(game.timePlayed() / 1000) + " seconds"}));
  // Hiding the timer removes the time figure instead of reading it as zero.
  options().hideTimerHud = 1;
  EXPECT_EQ(reader().figures(), (std::vector<std::string>{"Mines left: 9"}));
}

TEST_F(BoardReadingTest, InfiniteFiguresAreTheLevelAndTheWholeScore) {
  app->startInfiniteGame(0, 10);
  game::minesweeperindex& game = app->currentGame();
  game.uncoveredlevel = 17;
  game.score = 4200;
  game.scoredisplay = 120;  // the HUD is still counting up to it
  // The whole score is read, not the HUD's count still rising toward it.
  EXPECT_EQ(reader().figures(), (std::vector<std::string>{"Level: 17", "Score: 4200"}));
}

TEST_F(BoardReadingTest, TheStatusTellsAWin) {
  app->startClassicGame(9, 9, 10, 0);
  EXPECT_EQ(reader().status(), "Playing");
  winClassicGame();
  // Status and HUD format the time the same way.
  const std::string time = render::formatTime(static_cast<int32_t>(app->currentGame().timePlayed()));
  EXPECT_EQ(reader().status(), "You won. Time: " + time);
  EXPECT_EQ(reader().figures().back(), "Time: " + time);
}

TEST_F(BoardReadingTest, TheStatusTellsALoss) {
  app->startClassicGame(9, 9, 10, 0);
  clickCell(4, 4);
  const auto [gx, gy] = coveredCell(true);
  clickCell(gx, gy);
  EXPECT_EQ(reader().status(), "A mine went off. Game over.");
  EXPECT_EQ(name(gy, gx), "mine, row " + std::to_string(gy + 1) + ", column " + std::to_string(gx + 1));
}

TEST_F(BoardReadingTest, APausedBoardIsHiddenFromScreenReadersToo) {
  app->startClassicGame(9, 9, 10, 0);
  // boardChanges counts the fake toolkit's change notices; the snapshot lets pausing be checked
  // for one.
  const int told = fake.boardChanges;
  fake.chooseMenu(app::TagPause);
  passes(2);
  // A paused board reads as no cells at all.
  EXPECT_EQ(area().rows * area().columns, 0);
  EXPECT_EQ(reader().status(), "Paused");
  EXPECT_GT(fake.boardChanges, told);
  fake.chooseMenu(app::TagPause);
  passes(2);
  EXPECT_EQ(area().rows, 9);
}

// Each move that changes the board is told, and focus goes to the cell it was
// played on; a move that changes nothing tells nothing.
TEST_F(BoardReadingTest, MovesTellTheToolkitAndMoveTheFocus) {
  app->startClassicGame(9, 9, 10, 0);
  const int atStart = fake.boardChanges;
  clickCell(4, 5);
  EXPECT_GT(fake.boardChanges, atStart);
  ASSERT_FALSE(fake.boardFocus.empty());
  // CellPlace is row then column: clickCell(4, 5) plays column 4, row 5.
  EXPECT_EQ(fake.boardFocus.back(), (fake::FakeGui::CellPlace{5, 4}));
  const int afterOpening = fake.boardChanges;
  clickCell(4, 5);  // already open: nothing changes
  EXPECT_EQ(fake.boardChanges, afterOpening);
  const auto [gx, gy] = coveredCell(false);
  rightClickCell(gx, gy);
  EXPECT_GT(fake.boardChanges, afterOpening);
  EXPECT_EQ(fake.boardFocus.back(), (fake::FakeGui::CellPlace{gy, gx}));
  // rfind at position 0 tests that the name starts with "flagged, ".
  EXPECT_EQ(name(gy, gx).rfind("flagged, ", 0), 0U) << name(gy, gx);
}

TEST_F(BoardReadingTest, ANewGameIsToldAndTheReaderReadsIt) {
  const int before = fake.boardChanges;
  app->startClassicGame(30, 15, 99, 0);
  // Starting a game is itself a change, and the area takes the new 30 by 15 size.
  EXPECT_GT(fake.boardChanges, before);
  EXPECT_EQ(area().columns, 30);
  EXPECT_EQ(area().rows, 15);
}

}  // namespace
}  // namespace apptest
