#pragma once
// What the Statistics window shows, gathered from the kept games' summaries in
// one pass: a row of figures for every board kind, and a row for every game
// that the list asks for as it shows it, in the order the player sorted by.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/kept/daily_results.h"
#include "game/kept/graph_figures.h"
#include "game/kept/statistics.h"
#include "game/kept/statistics_summary.h"
#include "platform/gui/gui.h"

namespace app {

// Board, Played, Won, Win %, Streak, Best streak, Best time, Average time,
// Best 3BV/s, Best score, Highest LEVEL, Best NF time (won without a flag).
inline const std::vector<std::string> kindColumns{"Board",        "Played",     "Won",       "Win %",
                                                  "Streak",       "Best streak", "Best time", "Average time",
                                                  "Best 3BV/s",   "Best score",  "Highest LEVEL", "Best NF time"};
enum HistoryColumn : int {
  ColumnDate,
  ColumnBoard,
  ColumnResult,
  ColumnTime,
  Column3BV,
  ColumnZiNi,
  Column3BVPerSecond,
  ColumnIOE,
  ColumnBoardId
};
inline const std::vector<std::string> historyColumns{"Date", "Board", "Result", "Time",    "3BV",
                                                     "ZiNi", "3BV/s", "IOE",    "Board ID"};

// One game as the list shows it: small, so that a long history's rows cost
// a few megabytes; its texts are made only when shown.
struct GameRow {
  uint64_t entryAt = 0;  // where its entry starts in the history, to watch it
  int64_t startedAt = 0;
  double threeBVPerSecond = 0, ioe = 0;  // NaN when the game has none
  uint32_t playedMs = 0;
  int32_t threeBV = -1;  // none on an infinite board
  int32_t clicks = -1;   // none on an infinite board
  int32_t score = 0, level = 0;  // infinite boards
  uint32_t kind = 0;
  game::GameResult result = game::GameResult::Left;
  bool noFlags = false;  // won with no right click that changed the board
  bool keyboard = false, hint = false;
  int32_t zini = 0;  // 0: not kept (an older entry, or an infinite board)
  game::BoardOrigin origin;
  bool countedDaily = false;  // the first attempt at its daily board
  std::string boardId;
};

class StatisticsRows : public gui::ListSource {
 public:
  // The next game, oldest first.
  void add(uint64_t entryAt, const game::GameSummary& summary);
  // After the last game: the games shown newest first.
  void finish();
  // Lets every row go, memory included.
  void clear();

  std::vector<std::vector<std::string>> kindRows() const;
  // The kind of a row of kindRows().
  std::string kindOfRow(std::size_t row) const;
  // Only the games of that kind are shown (the empty kind: every game).
  void showKind(const std::string& kind);
  const std::string& shownKind() const { return shownKind_; }
  // The kind of a game as the history names it.
  const std::string& kindOf(const GameRow& game) const { return kinds_[game.kind]; }
  // The daily boards' counted results, and how many days in a row were played.
  const game::DailyResults& daily() const { return daily_; }
  // The Board column's words: the kind, and where a chosen board came from.
  std::string boardText(const GameRow& game) const;
  // The games shown, oldest first: what the graphs draw.
  std::vector<game::GraphGame> shownGraphGames() const;

  std::size_t rowCount() const override { return order_.size(); }
  std::string cellText(std::size_t row, int column) const override;
  // The game shown at `row`.
  const GameRow& shown(std::size_t row) const { return games_[order_[row]]; }
  // Where the game that was shown at `row` before a sort is shown now.
  std::size_t rowOfGame(std::size_t game) const;
  std::size_t gameAt(std::size_t row) const { return order_[row]; }

  // A click on a column title: a new column sorts up, the same one again
  // reverses. An empty figure goes last either way; equal ones keep the
  // newest first.
  void clickColumn(int column);
  int column() const { return column_; }
  bool descending() const { return descending_; }

 private:
  void sort();
  double keyOf(const GameRow& game, int column) const;

  game::Statistics statistics_;
  game::DailyResults daily_;
  std::vector<std::string> kinds_;  // by index
  std::unordered_map<std::string, uint32_t> kindIndex_;
  std::vector<uint32_t> kindRank_;  // by index: where its name sorts
  std::vector<GameRow> games_;      // oldest first
  std::vector<uint32_t> order_;     // the game shown at each row
  int column_ = ColumnDate;
  bool descending_ = true;
  std::string shownKind_;  // empty: every kind
};

// The name the windows give a kind: "Expert, no guess"; a kind this copy
// does not know keeps the name the history gives it.
std::string kindDisplayName(const std::string& kind);
// The local date and time a game started: "2026-03-01 14:05".
std::string startedText(int64_t startedAt);
// A figure with two decimals, the same whatever the desktop's language.
std::string decimalText(double value, int decimals = 2);

}  // namespace app
