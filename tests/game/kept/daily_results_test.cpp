#include "game/kept/daily_results.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

GameSummary daily(int32_t day, const char* kind, GameResult result, uint32_t ms) {
  GameSummary summary;
  summary.kind = kind;
  summary.origin = {BoardSource::Daily, day};
  summary.result = result;
  summary.playedMs = ms;
  return summary;
}

TEST(DailyResults, TheFirstAttemptOfEachDateAndLevelCounts) {
  DailyResults results;
  EXPECT_TRUE(results.add(daily(100, "beginner", GameResult::Lost, 3000)));
  EXPECT_FALSE(results.add(daily(100, "beginner", GameResult::Won, 9000))) << "a second attempt";
  EXPECT_TRUE(results.add(daily(100, "expert", GameResult::Won, 90000)));
  EXPECT_TRUE(results.add(daily(101, "beginner", GameResult::Won, 8000)));
  GameSummary ordinary = daily(101, "expert", GameResult::Won, 1);
  ordinary.origin = {BoardSource::FromId};
  EXPECT_FALSE(results.add(ordinary));
  ASSERT_EQ(results.counted().size(), 3u);
  const DailyResult first = results.counted().at({100, "beginner"});
  EXPECT_EQ(first.result, GameResult::Lost);
  EXPECT_EQ(first.playedMs, 3000u);
}

TEST(DailyResults, TheRunCountsDaysInARowUpToToday) {
  DailyResults results;
  for (const int32_t day : {10, 12, 13, 14}) results.add(daily(day, "beginner", GameResult::Won, 1));
  results.add(daily(14, "expert", GameResult::Lost, 1));
  const struct {
    int32_t today, run;
  } cases[] = {{14, 3}, {15, 3}, {16, 0}, {13, 2}, {11, 1}, {9, 0}};
  for (const auto& each : cases) EXPECT_EQ(results.currentRun(each.today), each.run) << each.today;
  EXPECT_EQ(DailyResults().currentRun(14), 0);
}

}  // namespace
}  // namespace game
