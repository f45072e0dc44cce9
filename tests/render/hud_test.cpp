/*
 * Checks the heads-up display drawn by drawinterface and the hudStillFor timing rule. expectedHud
 * paints the expected HUD by hand on a separate Graphics, with outlined labels over rows of digit
 * images, and tests compare it with what drawinterface puts on a cleared canvas for new, running,
 * won, lost, hidden-timer and infinite games. Other tests step the counting-up score frame by
 * frame, and ask hudStillFor how many milliseconds a drawn HUD stays right. This includes the wrap
 * of the 32-bit clock and states where nothing moves, which answer -1. The fixture's fakeNow and
 * startClock drive every time.
 */
#include <utility>

#include "classic_play.h"
#include "render/hud.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// Any character of digits outside '0'..'9' keeps its 24-pixel slot but draws nothing, as the '-'
// in "00-2" does.
struct Block {
  std::string digits, label;
};

class HudTest : public RenderTest {
 protected:
  // The HUD composed by hand: labels (in a dark outline) 22 pixels over the
  // digits, the left block starting at 24, the right one ending at W - 24.
  std::vector<uint32_t> expectedHud(const Block* left, const Block* right, bool grey,
                                    int y = canvasHeight - 48) {
    gfx::Graphics g(canvasWidth, canvasHeight);
    // Grey mode draws in full white; otherwise the first channel is halved to 128. The outline
    // uses the same tint divided by 8.
    const int tint[3] = {grey ? 255 : 128, 255, 255};
    auto block = [&](const Block& b, int x, bool endsAtX) {
      // A right block's label is right-aligned on x using the font's text width.
      const int labelX = endsAtX ? x - assets().hudFont->textWidth(b.label) : x;
      g.setFont(assets().hudFont.get());
      g.setColor(tint[0] / 8, tint[1] / 8, tint[2] / 8);
      // The outline is the label stamped at all eight one-pixel neighbours in the dark tint,
      // before the label itself is drawn over it.
      for (const auto& [dx, dy] : {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}})
        g.drawText(b.label, labelX + dx, y - 22 + dy);
      g.setColor(tint[0], tint[1], tint[2]);
      g.drawText(b.label, labelX, y - 22);
      // Digits are 24 pixels apart, so four digits ending at W - 24 start at W - 120.
      const int start = endsAtX ? x - 24 * static_cast<int>(b.digits.size()) : x;
      for (std::size_t i = 0; i < b.digits.size(); ++i)
        if (b.digits[i] >= '0' && b.digits[i] <= '9')
          g.drawImage(assets().hudDigits, start + 24 * static_cast<int>(i), y, b.digits[i] - '0');
    };
    if (left) block(*left, 24, false);
    // The left block starts 24 pixels from the left edge; the right block ends 24 pixels from the
    // right edge.
    if (right) block(*right, canvasWidth - 24, true);
    return rgbRegion(g, 0, 0, canvasWidth, canvasHeight);
  }

  // A right block alone, its digits' top at y.
  std::vector<uint32_t> expectedHudAt(const Block* right, int y) { return expectedHud(nullptr, right, false, y); }

  std::vector<uint32_t> drawnHud() {
    canvas->cls();
    render::drawinterface(context(), *game);
    return rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight);
  }

  // The drawn HUD must match the hand-composed one exactly, in every colour byte of the canvas.
  void expectHud(const Block* left, const Block* right, bool grey = false) {
    EXPECT_EQ(drawnHud(), expectedHud(left, right, grey));
  }
};

TEST_F(HudTest, ClassicBeforeTheFirstClick) {
  newClassic(9, 9, 10);
  // Counters are zero-padded to four digits, so 10 mines show as 0010 and the unstarted timer as
  // 0000.
  const Block mines{"0010", "MINES"}, timer{"0000", "TIMER"};
  expectHud(&mines, &timer);
}

TEST_F(HudTest, RunningTimerShowsTheLastFourDigitsOfWholeSeconds) {
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  ASSERT_EQ(game->go, 1);
  ASSERT_EQ(game->gameover, 0);
  const Block mines{"0010", "MINES"};
  // 75900 ms shows 0075: the seconds are truncated, not rounded. 12345000 ms is 12345 s, of which
  // only the last four digits, 2345, fit.
  fakeNow = startClock + 75900;
  const Block at75{"0075", "TIMER"};
  expectHud(&mines, &at75);
  fakeNow = startClock + 12345000;
  const Block at12345{"2345", "TIMER"};
  expectHud(&mines, &at12345);
}

TEST_F(HudTest, WonGameShowsTheExactTimeAsLabel) {
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  fakeNow = startClock + 75432;
  playToWin(*game);
  ASSERT_EQ(game->win, 1);
  // A later clock of 500 s does not move a won game's time: 75432 ms still shows 0075 with the
  // label 1:15.432.
  fakeNow = startClock + 500000;
  const Block mines{"0000", "MINES"}, time{"0075", "TIME: 1:15.432"};
  ASSERT_EQ(game->totalmines - game->minesplaced, 0);
  expectHud(&mines, &time);
}

// A won game's label is wider than its digits. Drawn on black over a board
// centred at 1x, the HUD must leave every pixel of the board's cells black:
// on an intermediate board the one-line label reached into its lower right.
TEST_F(HudTest, WonTimeLeavesTheCellsOfACentredBoardUncovered) {
  struct Case {
    int side, mines;
    uint32_t playedMs;
  };
  // Won times of different lengths on an intermediate board, and one on a beginner board; each
  // gives a label of a different width.
  const Case cases[] = {{16, 40, 75432}, {16, 40, 4321}, {16, 40, 3723456}, {9, 10, 75432}};
  for (const Case& c : cases) {
    newClassic(c.side, c.side, c.mines);
    game->reveal(boardPixel(c.side / 2), boardPixel(c.side / 2));
    fakeNow = startClock + c.playedMs;
    playToWin(*game);
    ASSERT_EQ(game->win, 1);
    const int size = 16 * c.side;
    // The board rectangle is centred at 1x; for side 16 it is 256 pixels square at ((W - 256) / 2,
    // (H - 256) / 2).
    const gfx::Rect board{(canvasWidth - size) / 2, (canvasHeight - size) / 2, size, size};
    canvas->cls();
    render::drawinterface(context(), *game, board);
    int covered = 0, drawn = 0;
    for (int y = 0; y < canvasHeight; ++y) {
      for (int x = 0; x < canvasWidth; ++x) {
        const bool lit = (canvas->pixel(x, y) & 0xFFFFFFu) != 0;
        drawn += lit;
        // A lit pixel inside the board rectangle means the HUD drew over a cell.
        covered += lit && x >= board.x && x < board.x + board.w && y >= board.y && y < board.y + board.h;
      }
    }
    EXPECT_EQ(covered, 0) << c.side << " x " << c.side << " won in " << c.playedMs << " ms";
    EXPECT_GT(drawn, 0);
  }
}

// Where the one-line label is clear of the board it stays as it was, and
// where it is not, the time alone over the digits and "TIME:" a line higher.
TEST_F(HudTest, WonTimeSplitsOnlyWhereItWouldCoverTheBoard) {
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  fakeNow = startClock + 75432;
  playToWin(*game);
  const Block mines{"0000", "MINES"}, oneLine{"0075", "TIME: 1:15.432"};
  canvas->cls();
  // This board rectangle leaves room for the one-line label, which must then match the unsplit
  // layout exactly.
  render::drawinterface(context(), *game, gfx::Rect{175, 89, 144, 144});
  EXPECT_EQ(rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight), expectedHud(&mines, &oneLine, false));

  canvas->cls();
  // A board covering the whole canvas forces the split layout.
  render::drawinterface(context(), *game, gfx::Rect{0, 0, canvasWidth, canvasHeight});
  const std::vector<uint32_t> split = rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight);
  const Block timeAlone{"0075", "1:15.432"};
  std::vector<uint32_t> expected = expectedHud(&mines, &timeAlone, false);
  const Block timeWord{"", "TIME:"};
  // "TIME:" is right-aligned on W - 24 with no digits, its baseline row one label step (22 pixels)
  // above the other label's, so its text starts at H - 92.
  const std::vector<uint32_t> word = expectedHudAt(&timeWord, canvasHeight - 48 - 22);
  // The word is laid over the split layout: wherever it lit a pixel, that pixel wins.
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = word[i] ? word[i] : expected[i];
  EXPECT_EQ(split, expected);
}

TEST_F(HudTest, LostGameKeepsTheTimerLabelWithFrozenSeconds) {
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  fakeNow = startClock + 5500;
  stepOnAMine(*game);
  ASSERT_EQ(game->gameover, 1);
  ASSERT_EQ(game->win, 0);
  fakeNow = startClock + 99000;
  // A loss at 5500 ms freezes the timer at 0005 even though the clock later reads 99 s, and the
  // label stays TIMER.
  const Block mines{"0010", "MINES"}, timer{"0005", "TIMER"};
  expectHud(&mines, &timer);
}

TEST_F(HudTest, HiddenTimerAppearsOnlyOnceTheGameIsOver) {
  options.hideTimerHud = 1;
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  fakeNow = startClock + 3000;
  const Block mines{"0010", "MINES"};
  // With the timer hidden and the game running, only the mines block is drawn.
  expectHud(&mines, nullptr);
  stepOnAMine(*game);
  const Block timer{"0003", "TIMER"};
  expectHud(&mines, &timer);
}

TEST_F(HudTest, MoreFlagsThanMinesLeaveTheMinusSlotEmpty) {
  newClassic(9, 9, 10);
  game->minesplaced = 12;
  // 10 mines minus 12 flags is -2, drawn as 00-2 with the minus slot left blank.
  const Block mines{"00-2", "MINES"}, timer{"0000", "TIMER"};
  expectHud(&mines, &timer);
}

TEST_F(HudTest, InfiniteGameShowsScoreAndLevelUnpadded) {
  newInfinite(10);
  ASSERT_EQ(game->uncoveredlevel, 10);
  game->score = game->scoredisplay = 1234;
  // Level and score are shown without leading zeros.
  const Block level{"10", "LEVEL"}, score{"1234", "SCORE"};
  expectHud(&level, &score);
}

TEST_F(HudTest, GreyModeDrawsTheHudWhite) {
  options.reducedColors = 1;
  newInfinite(15);
  game->score = game->scoredisplay = 7;
  const Block level{"15", "LEVEL"}, score{"7", "SCORE"};
  // A grey HUD matches the hand-made one with the full white tint.
  expectHud(&level, &score, true);
}

TEST_F(HudTest, ShownScoreCountsUpAndStopsAtTheScore) {
  newInfinite(10);
  game->score = 1000;
  game->scoredisplay = 0;
  std::vector<int> shown;
  // Each drawinterface call moves scoredisplay one step toward score; the 400-frame cap stops the
  // loop if it never arrives.
  for (int frame = 0; frame < 400 && game->scoredisplay < game->score; ++frame) {
    render::drawinterface(context(), *game);
    shown.push_back(game->scoredisplay);
  }
  ASSERT_GE(shown.size(), 3u);
  // From 0 toward 1000 the shown values are 21, 41 and 61, so the first steps are 21, 20 and 20.
  EXPECT_EQ(shown[0], 21);
  EXPECT_EQ(shown[1], 41);
  EXPECT_EQ(shown[2], 61);
  EXPECT_EQ(shown.back(), 1000);
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_GT(shown[i], shown[i - 1]);
    // Steps never grow: each is at most the step before, and the first is compared with its own
    // value of 21.
    EXPECT_LE(shown[i] - shown[i - 1], shown[i - 1] - (i >= 2 ? shown[i - 2] : 0));
  }
  render::drawinterface(context(), *game);
  // Once the score is reached, another frame leaves the display exactly at 1000, never past it.
  EXPECT_EQ(game->scoredisplay, 1000);
}

// How long a drawn HUD stays right decides how long an idle game sleeps: too
// long and the timer shows a second late, too short and it wakes for nothing.
TEST_F(HudTest, AnUntouchedHudStaysRightUntilTheTimerShowsItsNextSecond) {
  struct Case {
    const char* what;
    uint32_t drawnAt, now;  // after the start of the timer
    int stillFor;
  };
  // The result is the time until the next whole second of play. Drawn at 1234 ms it shows second
  // 1, which lasts until 2000: 766 ms if asked at once, 500 ms if asked at 1500. Drawn at 2000 it
  // lasts 1000 ms. Drawn at 1999 but asked at 2003, the next second has already come, so 0.
  const Case cases[] = {
      {"drawn and asked at once", 1234, 1234, 766},
      {"asked a little later", 1234, 1500, 500},
      {"drawn on the second", 2000, 2000, 1000},
      {"asked after the next second came", 1999, 2003, 0},
  };
  for (const Case& c : cases) {
    newClassic(9, 9, 10);
    game->reveal(boardPixel(4), boardPixel(4));
    ASSERT_EQ(game->go, 1);
    // A HudDrawn records the score that was shown and the clock time when the HUD was drawn.
    const render::HudDrawn drawn{game->scoredisplay, game->starttime + c.drawnAt};
    EXPECT_EQ(render::hudStillFor(*game, options, drawn, game->starttime + c.now), c.stillFor) << c.what;
  }
}

TEST_F(HudTest, TheTimerCountsAcrossTheWrapOfTheClock) {
  // The clock starts just below the top of the 32-bit range, so 1500 ms into the game it has
  // wrapped past zero; the answer must still be the 500 ms left to second 2.
  fakeNow = 0xFFFFFF00u;
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  const uint32_t drawnAt = game->starttime + 1500;  // past the wrap
  EXPECT_EQ(render::hudStillFor(*game, options, {game->scoredisplay, drawnAt}, drawnAt), 500);
}

TEST_F(HudTest, AHudThatNothingMovesStaysRightUntilPlayChangesIt) {
  newClassic(9, 9, 10);
  // -1 means that no passing time can change the HUD, so only play can.
  EXPECT_EQ(render::hudStillFor(*game, options, {0, fakeNow}, fakeNow + 5000), -1) << "before the first click";

  game->reveal(boardPixel(4), boardPixel(4));
  options.hideTimerHud = 1;
  EXPECT_EQ(render::hudStillFor(*game, options, {0, fakeNow}, fakeNow), -1) << "a hidden timer";
  // Restored so that the loss below is judged with the timer shown.
  options.hideTimerHud = 0;

  stepOnAMine(*game);
  ASSERT_EQ(game->gameover, 1);
  EXPECT_EQ(render::hudStillFor(*game, options, {0, fakeNow}, fakeNow + 500), -1) << "a finished game";

  newInfinite(10);
  EXPECT_EQ(render::hudStillFor(*game, options, {0, fakeNow}, fakeNow + 500), -1) << "an infinite game";
}

TEST_F(HudTest, ACountingScoreMakesEveryNextHudDifferent) {
  newInfinite(10);
  game->score = 40;
  game->scoredisplay = 39;
  render::drawinterface(context(), *game);
  ASSERT_EQ(game->scoredisplay, 40);
  // The display has moved from 39 to 40, so a HUD recorded at 39 is already wrong (0). One
  // recorded at 40 has nothing left to count (-1).
  EXPECT_EQ(render::hudStillFor(*game, options, {39, fakeNow}, fakeNow), 0) << "the last step is still to be shown";
  EXPECT_EQ(render::hudStillFor(*game, options, {40, fakeNow}, fakeNow), -1);
}

}  // namespace
}  // namespace render_test
