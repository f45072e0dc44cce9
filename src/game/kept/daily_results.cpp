/*
 * Keeps only the first daily-board result for each date and kind, and counts the run of played
 * days back from today.
 */
#include "game/kept/daily_results.h"

#include <set>

namespace game {

bool DailyResults::add(const GameSummary& summary) {
  if (summary.origin.source != BoardSource::Daily) return false;
  // try_emplace leaves an existing entry as it is, so any later attempt at the same date and kind
  // returns false.
  return counted_.try_emplace({summary.origin.day, summary.kind}, DailyResult{summary.result, summary.playedMs})
      .second;
}

int32_t DailyResults::currentRun(int32_t today) const {
  std::set<int32_t> days;
  for (const auto& [key, result] : counted_) days.insert(key.first);
  // A day not yet played today keeps yesterday's run: played days 10 and 11 with today 12 start at
  // 11 and give a run of 2.
  int32_t day = days.contains(today) ? today : today - 1;
  int32_t run = 0;
  while (days.contains(day)) {
    ++run;
    --day;
  }
  return run;
}

}  // namespace game
