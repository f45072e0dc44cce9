/*
 * Tests the progress reporter through a RecordingDisplay that is attached in SetUp, with the
 * fixture's now variable driving the clock. The cases cover when fractions are shown, including
 * around clock wrap-around, the status texts that board building and moves send, and the single
 * hide that follows each. A derived fixture makes every clock reading advance time, so long
 * operations cross the deadline and their reported fractions can be checked.
 */
#include <string>
#include <vector>

#include "../game_fixture.h"

namespace game::testing {
namespace {

class ProgressTest : public GameTest {
 protected:
  // The fixture's progress reporter has no display until one is attached here.
  void SetUp() override { progress.setDisplay(&display); }
  RecordingDisplay display;
};

TEST_F(ProgressTest, ShowsOnlyAfterTheDeadlineAndThenEveryTenMilliseconds) {
  struct Step {
    uint32_t clock;
    bool shows;
  };
  // The second start value makes start+999 wrap past zero (0xFFFFFF00 + 999 is 0x2E7). The third
  // puts the elapsed time across 2^31.
  for (uint32_t start : {1000u, 0xFFFFFF00u, 0x7FFFFFF0u}) {
    now = start;
    progress.resetDeadline();
    // Nothing shows at exactly 1000 ms after the reset; the first show comes at 1001. The next
    // needs more than 10 ms since that show: 1005 and 1011 are too soon, and 1012 shows.
    const Step steps[] = {{start + 999, false}, {start + 1000, false}, {start + 1001, true},
                          {start + 1005, false}, {start + 1011, false}, {start + 1012, true}};
    size_t expected = 0;
    display.shown.clear();
    for (const Step& step : steps) {
      now = step.clock;
      progress.step(0.5);
      if (step.shows) ++expected;
      EXPECT_EQ(display.shown.size(), expected) << std::hex << start << " at " << step.clock;
    }
  }
}

TEST_F(ProgressTest, NothingIsShownWithoutADisplay) {
  progress.setDisplay(nullptr);
  now = 0;
  progress.resetDeadline();
  // At 5000 the deadline has already passed, so only the missing display can keep the 200x200
  // opening from showing fractions.
  now = 5000;
  auto game = minesweeper::newgameclassic(200, 200, 0, 0, services());
  game->reveal(pixelOf(100), pixelOf(100));
  EXPECT_TRUE(display.statuses.empty());
  EXPECT_TRUE(display.shown.empty());
  EXPECT_EQ(display.hides, 0);
}

TEST_F(ProgressTest, ActionsSayProcessingAndHideAtTheEnd) {
  auto game = minesweeper::newgameclassic(9, 9, 10, 0, services());
  // The game is built before the display is cleared, so the generating status it sent is dropped.
  display = RecordingDisplay{};
  progress.resetDeadline();
  game->reveal(pixelOf(4), pixelOf(4));
  // With the clock held still, the reveal sends one status and one hide but no fraction.
  ASSERT_EQ(display.statuses.size(), 1u);
  EXPECT_EQ(display.statuses[0], "processing...");
  EXPECT_EQ(display.hides, 1);
  EXPECT_TRUE(display.shown.empty());
  // A pixel that no chunk covers sends no status at all.
  game->reveal(-100, -100);  // no chunk: nothing at all
  EXPECT_EQ(display.statuses.size(), 1u);
}

TEST_F(ProgressTest, BuildingAClassicBoardSaysGenerating) {
  progress.resetDeadline();
  // Even a board with no mines reports one status while it is built, then hides once.
  auto game = minesweeper::newgameclassic(200, 200, 0, 0, services());
  ASSERT_EQ(display.statuses.size(), 1u);
  EXPECT_EQ(display.statuses[0], "Generating new level...");
  EXPECT_EQ(display.hides, 1);
}

// A clock that runs on by a step at every reading, so long operations pass the deadline.
class RunningClock : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    // Every reading adds 3 ms, so about 334 readings pass the 1000 ms deadline.
    clock = [this] { return now += 3; };
  }
};

TEST_F(RunningClock, ALongClassicOpeningShowsRisingFractions) {
  auto game = minesweeper::newgameclassic(200, 200, 0, 0, services());
  ASSERT_FALSE(display.shown.empty());
  // While the board is built, the fractions never fall and stay below 1.
  for (size_t i = 1; i < display.shown.size(); ++i) EXPECT_LE(display.shown[i - 1], display.shown[i]);
  EXPECT_LT(display.shown.back(), 1.0);
  display = RecordingDisplay{};
  progress.resetDeadline();
  game->reveal(pixelOf(100), pixelOf(100));
  ASSERT_FALSE(display.shown.empty());
  for (double fraction : display.shown) {
    EXPECT_GT(fraction, 0.0);
    EXPECT_LE(fraction, 1.0);
  }
}

TEST_F(RunningClock, ABoundlessOpeningShowsAnUnknownFraction) {
  progress.resetDeadline();
  auto game = minesweeper::newgame(5, 5, -60, modeInfinite, services());
  ASSERT_FALSE(display.shown.empty());
  // A board with no bound reports negative fractions, which the test title takes as an unknown
  // fraction.
  for (double fraction : display.shown) EXPECT_LT(fraction, 0.0);
}

}  // namespace
}  // namespace game::testing
