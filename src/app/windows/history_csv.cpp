#include "app/windows/history_csv.h"

#include <cmath>
#include <ctime>

namespace app {
namespace {

// Seconds to the millisecond: "12.345".
std::string secondsText(uint32_t ms) { return std::to_string(ms / 1000) + "." + std::to_string(1000 + ms % 1000).substr(1); }

std::string figureText(double value) { return std::isnan(value) ? std::string() : decimalText(value, 3); }

std::string flagText(bool set) { return set ? "yes" : "no"; }

// Local time to the second, as spreadsheets read dates: "2026-03-01 14:05:09".
std::string dateText(int64_t startedAt) {
  const auto moment = static_cast<std::time_t>(startedAt);
  std::tm local{};
  char text[32];
  if (!localtime_r(&moment, &local) || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) return {};
  return text;
}

const char* resultWord(game::GameResult result) {
  switch (result) {
    case game::GameResult::Won: return "Won";
    case game::GameResult::Lost: return "Lost";
    case game::GameResult::Left: return "Left";
  }
  return "";
}

std::string rowText(const StatisticsRows& rows, const GameRow& game) {
  const bool classic = game.threeBV >= 0;
  const std::string fields[] = {
      dateText(game.startedAt),
      rows.boardText(game),
      resultWord(game.result),
      secondsText(game.playedMs),
      classic ? std::to_string(game.threeBV) : std::string(),
      figureText(game.threeBVPerSecond),
      figureText(game.ioe),
      classic ? std::to_string(game.clicks) : std::string(),
      classic ? flagText(game.noFlags) : std::string(),
      flagText(game.keyboard),
      flagText(game.hint),
      game.boardId,
  };
  std::string line;
  for (const std::string& field : fields) {
    if (&field != fields) line += ',';
    line += csvField(field);
  }
  return line + "\r\n";
}

}  // namespace

std::string csvField(const std::string& text) {
  const bool formula = !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos;
  const std::string shown = formula ? "'" + text : text;
  if (shown.find_first_of(",\"\r\n") == std::string::npos) return shown;
  std::string quoted = "\"";
  for (const char c : shown) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string historyCsv(const StatisticsRows& rows) {
  std::string csv = std::string(csvHeader) + "\r\n";
  for (std::size_t row = 0; row < rows.rowCount(); ++row) csv += rowText(rows, rows.shown(row));
  return csv;
}

}  // namespace app
