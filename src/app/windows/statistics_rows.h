#pragma once
// What the Statistics window shows, worked out from the kept games in one
// pass: a row of figures for every board kind and a row for every game.
#include <cstdint>
#include <string>
#include <vector>

#include "app/windows/sorted_table.h"
#include "game/kept/game_record.h"

namespace app {

// Board, Played, Won, Win %, Streak, Best streak, Best time, Average time,
// Best 3BV/s, Best score, Highest LEVEL.
inline const std::vector<std::string> kindColumns{"Board",        "Played",     "Won",       "Win %",
                                                  "Streak",       "Best streak", "Best time", "Average time",
                                                  "Best 3BV/s",   "Best score",  "Highest LEVEL"};
enum HistoryColumn : int { ColumnDate, ColumnBoard, ColumnResult, ColumnTime, Column3BV, Column3BVPerSecond, ColumnIOE };
inline const std::vector<std::string> historyColumns{"Date", "Board", "Result", "Time", "3BV", "3BV/s", "IOE"};

struct StatisticsRows {
  std::vector<std::vector<std::string>> kinds;  // one per kind, in the order of the names the history gives them
  std::vector<TableRow> history;                // one per game, newest first
};

// `games` oldest first, as the history keeps them.
StatisticsRows statisticsRows(const std::vector<game::GameRecord>& games);

// The name the windows give a kind: "Expert, no guess"; a kind this copy
// does not know keeps the name the history gives it.
std::string kindDisplayName(const std::string& kind);
// The local date and time a game started: "2026-03-01 14:05".
std::string startedText(int64_t startedAt);
// A figure with two decimals, the same whatever the desktop's language.
std::string decimalText(double value, int decimals = 2);

}  // namespace app
