#include "app/windows/statistics_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <optional>

#include "game/kept/figures.h"
#include "game/kept/records.h"
#include "game/kept/statistics.h"
#include "render/time_format.h"

namespace app {
namespace {

std::string timeText(double ms) { return render::formatTime(static_cast<int32_t>(std::lround(ms))); }

template <class T, class Format>
std::string optionalText(const std::optional<T>& value, Format format) {
  return value ? format(*value) : std::string();
}

std::string count(int32_t value) { return std::to_string(value); }

// Wins, streaks and times mean nothing on a board that is never won.
std::vector<std::string> kindRow(const std::string& kind, const game::KindStatistics& figures) {
  const bool infinite = figures.bestScore.has_value();
  if (infinite) {
    return {kindDisplayName(kind), count(figures.played), "", "", "", "", "", "", "",
            optionalText(figures.bestScore, count), optionalText(figures.highestLevel, count)};
  }
  return {kindDisplayName(kind),
          count(figures.played),
          count(figures.won),
          optionalText(figures.winPercent(), [](double percent) { return decimalText(percent, 1); }),
          count(figures.currentStreak),
          count(figures.bestStreak),
          optionalText(figures.bestMs, [](uint32_t ms) { return timeText(ms); }),
          optionalText(figures.averageMs, timeText),
          optionalText(figures.bestThreeBVPerSecond, [](double rate) { return decimalText(rate); }),
          "",
          ""};
}

TableCell numberCell(const std::optional<double>& value) {
  if (!value) return {};
  return {decimalText(*value), *value};
}

const char* resultText(game::GameResult result) {
  switch (result) {
    case game::GameResult::Won: return "Won";
    case game::GameResult::Lost: return "Lost";
    case game::GameResult::Left: return "Left";
  }
  return "";
}

TableRow historyRow(const game::GameRecord& game, const game::ClassicFigures* figures) {
  TableRow row{{startedText(game.startedAt), static_cast<double>(game.startedAt)},
               {kindDisplayName(game.kind), std::nullopt},
               {resultText(game.result), std::nullopt},
               {timeText(game.playedMs), static_cast<double>(game.playedMs)},
               {},
               {},
               {}};
  if (figures) {
    row[Column3BV] = {std::to_string(figures->threeBV), static_cast<double>(figures->threeBV)};
    row[Column3BVPerSecond] = numberCell(figures->threeBVPerSecond);
    row[ColumnIOE] = numberCell(figures->ioe);
  }
  return row;
}

}  // namespace

std::string kindDisplayName(const std::string& kind) {
  const std::optional<game::BoardKind> known = game::parseKindKey(kind);
  return known ? game::displayName(*known) : kind;
}

std::string startedText(int64_t startedAt) {
  const auto moment = static_cast<std::time_t>(startedAt);
  std::tm local{};
  if (!localtime_r(&moment, &local)) return {};
  char text[32];
  if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0) return {};
  return text;
}

std::string decimalText(double value, int decimals) {
  char text[32];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return written.ec == std::errc() ? std::string(text, written.ptr) : std::string();
}

StatisticsRows statisticsRows(const std::vector<game::GameRecord>& games) {
  StatisticsRows rows;
  game::Statistics statistics;
  rows.history.reserve(games.size());
  for (const game::GameRecord& game : games) {
    std::optional<game::ClassicFigures> figures;
    if (!game.isInfinite()) figures = game::classicFigures(game);
    statistics.add(game, figures ? &*figures : nullptr);
    rows.history.push_back(historyRow(game, figures ? &*figures : nullptr));
  }
  std::reverse(rows.history.begin(), rows.history.end());
  for (const auto& [kind, figures] : statistics.byKind()) rows.kinds.push_back(kindRow(kind, figures));
  return rows;
}

}  // namespace app
