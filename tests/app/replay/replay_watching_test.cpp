// Replay watching on its own, without the shell: the view of the game in play
// is kept aside and comes back, the game's clock stands meanwhile, and the
// status line hears each change of the replay's state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/replay/kept_games.h"
#include "app/replay/replay_watching.h"

namespace apptest {
namespace {

using app::Command;

class ReplayWatchingAlone : public ::testing::Test {
 protected:
  ReplayWatchingAlone()
      : renderer(494, 323),
        progress([this] { return wall; }),
        clock([this] { return wall; }),
        watching(renderer, view, progress, clock, [this](const std::string& text) { statuses.push_back(text); }) {}

  uint32_t wall = 5000;
  render::Renderer renderer;
  render::View view{-100, 40};
  game::Progress progress;
  app::GameClock clock;
  std::vector<std::string> statuses;
  app::ReplayWatching watching;
};

TEST_F(ReplayWatchingAlone, TheViewAndTheClockOfTheGameInPlayComeBack) {
  watching.watch(beginnerGame(), wall, 494, 323);
  ASSERT_TRUE(watching.active());
  EXPECT_TRUE(clock.heldFor(app::GameClock::Watching));
  EXPECT_NE(view.scrollX, -100);
  // A second replay in place of the first keeps the view of the game in play.
  watching.watch(beginnerGame(), wall, 494, 323);
  EXPECT_TRUE(watching.leave());
  EXPECT_FALSE(watching.active());
  EXPECT_EQ(view.scrollX, -100);
  EXPECT_EQ(view.scrollY, 40);
  EXPECT_FALSE(clock.held());
  EXPECT_FALSE(watching.leave());
}

TEST_F(ReplayWatchingAlone, TheStatusLineHearsEachChangeAndNothingOnceLeft) {
  watching.watch(beginnerGame(), wall, 494, 323);
  ASSERT_EQ(statuses.size(), 1u);
  EXPECT_NE(statuses.back().find("playing"), std::string::npos) << statuses.back();
  watching.control(Command::ReplayPlayPause, wall);
  EXPECT_NE(statuses.back().find("paused"), std::string::npos) << statuses.back();
  watching.control(Command::ReplayToEnd, wall);
  EXPECT_NE(statuses.back().find("move 4 of 4"), std::string::npos) << statuses.back();
  EXPECT_EQ(watching.stillFor(), -1);
  const size_t told = statuses.size();
  watching.advance(wall + 1000);
  EXPECT_EQ(statuses.size(), told) << "an unchanged state is not told again";
  watching.leave();
  EXPECT_EQ(statuses.back(), "");
  watching.control(Command::ReplayStep, wall);
  EXPECT_EQ(statuses.back(), "");
}

}  // namespace
}  // namespace apptest
