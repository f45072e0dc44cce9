#pragma once
// The daily boards' results: the first attempt at each date's board of a
// level is the one that counts, and the run is the days in a row on which a
// daily board was played.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "game/kept/statistics_summary.h"

namespace game {

struct DailyResult {
  GameResult result = GameResult::Left;
  uint32_t playedMs = 0;
};

class DailyResults {
 public:
  // The next game, oldest first: true when it is a daily board's counted attempt.
  bool add(const GameSummary& summary);
  // By date (days since 1970-01-01 UTC) and kind ("beginner" ...).
  const std::map<std::pair<int32_t, std::string>, DailyResult>& counted() const { return counted_; }
  // Days in a row with a daily board played, up to `today`, or up to the day
  // before when today's is still to be played.
  int32_t currentRun(int32_t today) const;

 private:
  std::map<std::pair<int32_t, std::string>, DailyResult> counted_;
};

}  // namespace game
