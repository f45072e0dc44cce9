#pragma once
// The daily boards as the Statistics window words them.
#include <cstdint>
#include <string>

#include "game/kept/daily_results.h"

namespace app {

// "Daily boards: 3 days in a row".
std::string dailyRunText(const game::DailyResults& daily, int32_t today);
// Today's counted results: "Today (2026-12-14): Beginner won in 12.345,
// Intermediate lost, Expert not played yet."
std::string dailyTodayText(const game::DailyResults& daily, int32_t today);

}  // namespace app
