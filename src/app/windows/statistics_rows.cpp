#include "app/windows/statistics_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <ctime>
#include <limits>
#include <numeric>
#include <optional>

#include "game/kept/daily_board.h"
#include "game/kept/figures.h"
#include "game/kept/records.h"
#include "render/time_format.h"

namespace app {
namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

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
            optionalText(figures.bestScore, count), optionalText(figures.highestLevel, count), ""};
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
          "",
          optionalText(figures.bestNoFlagMs, [](uint32_t ms) { return timeText(ms); })};
}

const char* resultText(game::GameResult result) {
  switch (result) {
    case game::GameResult::Won: return "Won";
    case game::GameResult::Lost: return "Lost";
    case game::GameResult::Left: return "Left";
  }
  return "";
}

// Results sort by their words: Left, Lost, Won.
double resultRank(game::GameResult result) {
  switch (result) {
    case game::GameResult::Left: return 0;
    case game::GameResult::Lost: return 1;
    case game::GameResult::Won: return 2;
  }
  return 0;
}

double valueOr(const std::optional<double>& value) { return value ? *value : none; }

}  // namespace

void StatisticsRows::add(uint64_t entryAt, const game::GameSummary& summary) {
  std::optional<game::ClassicFigures> figures;
  if (!summary.infinite) figures = game::classicFigures(summary);
  statistics_.add(summary, figures ? &*figures : nullptr);
  auto [known, added] = kindIndex_.try_emplace(summary.kind, static_cast<uint32_t>(kinds_.size()));
  if (added) kinds_.push_back(summary.kind);
  GameRow& row = games_.emplace_back();
  row.entryAt = entryAt;
  row.startedAt = summary.startedAt;
  row.playedMs = summary.playedMs;
  row.kind = known->second;
  row.result = summary.result;
  row.threeBV = figures ? figures->threeBV : -1;
  row.threeBVPerSecond = figures ? valueOr(figures->threeBVPerSecond) : none;
  row.ioe = figures ? valueOr(figures->ioe) : none;
  row.clicks = figures ? figures->clicks() : -1;
  row.score = summary.score;
  row.level = summary.highestLevel;
  row.noFlags = figures && summary.result == game::GameResult::Won && !summary.marked;
  row.keyboard = summary.keyboardUsed;
  row.hint = summary.hintUsed;
  row.zini = summary.zini;
  row.origin = summary.origin;
  row.countedDaily = daily_.add(summary);
  row.boardId = summary.boardId;
}

std::string StatisticsRows::boardText(const GameRow& game) const {
  const std::string name = kindDisplayName(kinds_[game.kind]);
  switch (game.origin.source) {
    case game::BoardSource::New: return name;
    case game::BoardSource::FromId: return name + ", from an ID";
    case game::BoardSource::Daily:
      return name + ", daily " + game::dateText(game::dateOfDay(game.origin.day)) +
             (game.countedDaily ? "" : ", again");
  }
  return name;
}

void StatisticsRows::finish() {
  games_.shrink_to_fit();
  std::vector<uint32_t> byName(kinds_.size());
  std::iota(byName.begin(), byName.end(), 0u);
  std::vector<std::string> names(kinds_.size());
  std::transform(kinds_.begin(), kinds_.end(), names.begin(), kindDisplayName);
  std::stable_sort(byName.begin(), byName.end(), [&](uint32_t a, uint32_t b) { return names[a] < names[b]; });
  kindRank_.assign(kinds_.size(), 0);
  for (uint32_t rank = 0; rank < byName.size(); ++rank) kindRank_[byName[rank]] = rank;
  column_ = ColumnDate;
  descending_ = true;
  shownKind_.clear();
  sort();
}

void StatisticsRows::clear() { *this = StatisticsRows(); }

std::vector<std::vector<std::string>> StatisticsRows::kindRows() const {
  std::vector<std::vector<std::string>> rows;
  for (const auto& [kind, figures] : statistics_.byKind()) rows.push_back(kindRow(kind, figures));
  return rows;
}

std::string StatisticsRows::kindOfRow(std::size_t row) const {
  const auto& kinds = statistics_.byKind();
  if (row >= kinds.size()) return {};
  return std::next(kinds.begin(), static_cast<std::ptrdiff_t>(row))->first;
}

void StatisticsRows::showKind(const std::string& kind) {
  shownKind_ = kind;
  sort();
}

std::vector<game::GraphGame> StatisticsRows::shownGraphGames() const {
  std::vector<game::GraphGame> shown;
  for (const GameRow& row : games_) {
    if (!shownKind_.empty() && kinds_[row.kind] != shownKind_) continue;
    shown.push_back({row.startedAt, row.playedMs, row.threeBV, row.threeBVPerSecond, row.ioe, row.score, row.level,
                     row.result == game::GameResult::Won});
  }
  return shown;
}

std::string StatisticsRows::cellText(std::size_t row, int column) const {
  const GameRow& game = shown(row);
  switch (column) {
    case ColumnDate: return startedText(game.startedAt);
    case ColumnBoard: return boardText(game);
    case ColumnResult: return resultText(game.result);
    case ColumnTime: return timeText(game.playedMs);
    case Column3BV: return game.threeBV >= 0 ? std::to_string(game.threeBV) : std::string();
    case Column3BVPerSecond: return std::isnan(game.threeBVPerSecond) ? std::string() : decimalText(game.threeBVPerSecond);
    case ColumnIOE: return std::isnan(game.ioe) ? std::string() : decimalText(game.ioe);
    case ColumnZiNi: return game.zini > 0 ? std::to_string(game.zini) : std::string();
    case ColumnBoardId: return game.boardId;
    default: return {};
  }
}

double StatisticsRows::keyOf(const GameRow& game, int column) const {
  switch (column) {
    case ColumnDate: return static_cast<double>(game.startedAt);
    case ColumnBoard: return kindRank_[game.kind];
    case ColumnResult: return resultRank(game.result);
    case ColumnTime: return game.playedMs;
    case Column3BV: return game.threeBV >= 0 ? game.threeBV : none;
    case Column3BVPerSecond: return game.threeBVPerSecond;
    case ColumnIOE: return game.ioe;
    case ColumnZiNi: return game.zini > 0 ? game.zini : none;
    // An ID says which board, not how good a game was: it keeps the games newest first.
    case ColumnBoardId: return game.boardId.empty() ? none : 0;
    default: return none;
  }
}

std::size_t StatisticsRows::rowOfGame(std::size_t game) const {
  const auto found = std::find(order_.begin(), order_.end(), static_cast<uint32_t>(game));
  return static_cast<std::size_t>(found - order_.begin());
}

void StatisticsRows::clickColumn(int column) {
  descending_ = column == column_ && !descending_;
  column_ = column;
  sort();
}

// One key per game, worked out once, then a stable sort of the newest-first
// order: a hundred thousand games sort well within a frame.
void StatisticsRows::sort() {
  const std::size_t count = games_.size();
  std::vector<double> keys(count);
  for (std::size_t i = 0; i < count; ++i) keys[i] = keyOf(games_[i], column_);
  order_.clear();
  for (std::size_t row = 0; row < count; ++row) {
    const std::size_t game = count - 1 - row;
    if (shownKind_.empty() || kinds_[games_[game].kind] == shownKind_) order_.push_back(static_cast<uint32_t>(game));
  }
  const bool down = descending_;
  std::stable_sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
    const double left = keys[a], right = keys[b];
    if (std::isnan(left) || std::isnan(right)) return std::isnan(right) && !std::isnan(left);
    return down ? left > right : left < right;
  });
}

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

}  // namespace app
