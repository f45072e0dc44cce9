#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/session/game_clock.h"

namespace apptest {
namespace {

using Hold = app::GameClock::Hold;

// A step: the wall clock moves, then a hold is taken or let go; the game
// clock is read after it.
struct Step {
  uint32_t wallPasses;
  Hold hold;
  bool on;
  uint32_t gameClockMoved;  // since the start
};

struct ClockCase {
  const char* what;
  uint32_t wallStart;
  std::vector<Step> steps;
};

TEST(GameClock, CountsOnlyTheTimeNothingHoldsIt) {
  const ClockCase cases[] = {
      {"one pause",
       1000,
       {{500, Hold::Paused, true, 500}, {9000, Hold::Paused, false, 500}, {250, Hold::Paused, false, 750}}},
      {"a window opened while paused, closed after the resume",
       1000,
       {{100, Hold::Paused, true, 100},
        {100, Hold::WindowOpen, true, 100},
        {100, Hold::Paused, false, 100},
        {100, Hold::WindowOpen, false, 100},
        {100, Hold::WindowOpen, false, 200}}},
      {"a hold taken twice is let go once",
       1000,
       {{10, Hold::MessageShown, true, 10}, {10, Hold::MessageShown, true, 10}, {10, Hold::MessageShown, false, 10},
        {10, Hold::Paused, false, 20}}},
      {"the wall clock wraps during a hold",
       0xFFFFFF00u,
       {{0x80, Hold::Paused, true, 0x80}, {0x100, Hold::Paused, false, 0x80}, {0x10, Hold::Paused, false, 0x90}}},
  };
  for (const ClockCase& c : cases) {
    uint32_t wall = c.wallStart;
    app::GameClock clock([&wall] { return wall; });
    const uint32_t start = clock.now();
    for (const Step& step : c.steps) {
      wall += step.wallPasses;
      clock.hold(step.hold, step.on);
      EXPECT_EQ(clock.now() - start, step.gameClockMoved) << c.what;
    }
  }
}

}  // namespace
}  // namespace apptest
