// The game's clock stands while the player cannot play: the game paused, a
// window in front of the board, a message box open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/shell/menus.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

constexpr uint32_t tenSeconds = 10000;

class ClockHoldTest : public ShellTest {
 protected:
  void choose(int tag) {
    fake.chooseMenu(tag);
    passes();
  }
  // An intermediate board in play, its timer running.
  void startTimedGame() {
    choose(app::TagClassicIntermediate);
    clickCell(8, 8);
    ASSERT_EQ(app->currentGame().go, 1);
    ASSERT_EQ(app->currentGame().gameover, 0);
  }
  uint32_t timer() { return app->gameClock().now() - app->currentGame().starttime; }
  // Ten seconds go by while the loop waits, as with a player away.
  void awayTenSeconds() {
    fake.now += tenSeconds;
    passes(3);
  }
  bool pauseChecked() const { return fake.gadget(fake.menuItem(app::TagPause)).state != 0; }
};

struct HoldCase {
  const char* what;
  std::function<void()> tenSecondsAway;  // with the board out of reach
};

// Every way to keep the player from the board, and how it ends.
TEST_F(ClockHoldTest, TheTimerLeavesOutTheTimeTheBoardCouldNotBePlayed) {
  const HoldCase cases[] = {
      {"paused",
       [this] {
         choose(app::TagPause);
         awayTenSeconds();
         choose(app::TagPause);
       }},
      {"best times open",
       [this] {
         choose(app::TagBestTimes);
         awayTenSeconds();
         fake.click(app->bestTimesWindow().closeButton());
         passes();
       }},
      {"custom board dialog open",
       [this] {
         choose(app::TagClassicCustom);
         awayTenSeconds();
         fake.closeWindow(app->customBoardDialog().window());
         passes();
       }},
      {"a help text read",
       [this] {
         fake.duringNotice = [this] { fake.now += tenSeconds; };
         choose(app::TagInstructions);
         fake.duringNotice = nullptr;
       }},
  };
  startTimedGame();
  for (const HoldCase& c : cases) {
    const uint32_t before = timer();
    c.tenSecondsAway();
    EXPECT_LT(timer() - before, 100u) << c.what;
    EXPECT_FALSE(app->gameClock().held()) << c.what;
  }
  fake.now += 2000;
  EXPECT_GE(timer(), 2000u) << "and it runs again";
}

// With the option on and a board too dense for it, the first click says so in a message box.
TEST_F(ClockHoldTest, TheMessageThatNoNoGuessBoardWasFoundIsNotTimed) {
  choose(app::TagClassicNoGuess);
  app->startClassicGame(30, 15, 406, 0);
  fake.tickPerRead = 1;
  fake.duringNotice = [this] { fake.now += tenSeconds; };
  clickCell(15, 7);
  fake.tickPerRead = 0;
  ASSERT_EQ(fake.notices.size(), 1u);
  ASSERT_EQ(app->currentGame().go, 1);
  EXPECT_LT(timer(), tenSeconds) << "only the loop's own waits count";
}

TEST_F(ClockHoldTest, PauseHidesTheBoardIgnoresClicksAndCostsNoWakeUps) {
  startTimedGame();
  const std::vector<uint32_t> playing = fake.lastFrame;
  choose(app::TagPause);
  EXPECT_TRUE(app->paused());
  EXPECT_TRUE(pauseChecked());
  passes();
  EXPECT_NE(fake.lastFrame, playing);

  const game::minesweeperindex& game = app->currentGame();
  const int32_t coveredBefore = game.totalcells;
  clickCell(0, 0);
  clickCell(15, 15);
  EXPECT_EQ(game.totalcells, coveredBefore) << "no cell opens under the paused screen";
  fake.waits.clear();
  passes(3);
  EXPECT_EQ(fake.waits, std::vector<int>(3, -1)) << "a standing timer gives the loop nothing to wake for";

  choose(app::TagPause);
  EXPECT_FALSE(app->paused());
  EXPECT_FALSE(pauseChecked());
  passes(2);
  EXPECT_GT(fake.waits.back(), 0) << "the running timer wakes the loop again";
}

TEST_F(ClockHoldTest, ANewGameStartsUnpaused) {
  startTimedGame();
  choose(app::TagPause);
  choose(app::TagStartNewGame);
  EXPECT_FALSE(app->paused());
  EXPECT_FALSE(pauseChecked());
  EXPECT_FALSE(app->gameClock().held());
}

TEST_F(ClockHoldTest, TheTimeRecordedForAWinLeavesOutThePause) {
  choose(app::TagClassicBeginner);
  clickCell(4, 4);
  choose(app::TagPause);
  fake.now += 30000;
  passes(3);
  choose(app::TagPause);
  winClassicGame();
  const game::minesweeperindex& game = app->currentGame();
  // Winning takes five seconds and a few of the loop's waits.
  EXPECT_LT(game.endtime - game.starttime, 15000u);
}

// A game left while paused is kept with the time played before the pause.
TEST_F(ClockHoldTest, AGameKeptWhilePausedComesBackWithoutThePausedTime) {
  startTimedGame();
  fake.now += 3000;
  choose(app::TagPause);
  const uint32_t played = timer();
  ASSERT_GE(played, 3000u);
  awayTenSeconds();
  app->startInfiniteGame(0, 10);
  choose(app::TagContinue);
  EXPECT_LT(timer() - played, 100u);
}

// Start-up warnings stand over the board, not over an unpainted canvas.
class StartUpWarningTest : public ShellWithoutTilesTest {
 protected:
  void SetUp() override {
    fake.duringNotice = [this] { framesUnderNotice.push_back(fake.presents); };
    ShellWithoutTilesTest::SetUp();
  }
  std::vector<int> framesUnderNotice;
};

TEST_F(StartUpWarningTest, TheGreyModeWarningComesAfterAFrameWasShown) {
  ASSERT_EQ(framesUnderNotice.size(), 1u);
  EXPECT_GE(framesUnderNotice[0], 1);
}

}  // namespace
}  // namespace apptest
