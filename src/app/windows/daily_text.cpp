#include "app/windows/daily_text.h"

#include "app/windows/statistics_rows.h"
#include "game/kept/daily_board.h"
#include "render/time_format.h"

namespace app {
namespace {

std::string resultText(const game::DailyResult& result) {
  switch (result.result) {
    case game::GameResult::Won: return "won in " + render::formatTime(static_cast<int32_t>(result.playedMs));
    case game::GameResult::Lost: return "lost";
    case game::GameResult::Left: return "left";
  }
  return "";
}

}  // namespace

std::string dailyRunText(const game::DailyResults& daily, int32_t today) {
  const int32_t run = daily.currentRun(today);
  return "Daily boards: " + std::to_string(run) + (run == 1 ? " day" : " days") + " in a row";
}

std::string dailyTodayText(const game::DailyResults& daily, int32_t today) {
  std::string text = "Today (" + game::dateText(game::dateOfDay(today)) + "): ";
  for (const game::NamedBoard& board : game::dailyBoards) {
    if (&board != game::dailyBoards.data()) text += ", ";
    const auto found = daily.counted().find({today, board.key});
    text += std::string(board.name) + " " + (found == daily.counted().end() ? "not played yet" : resultText(found->second));
  }
  return text + ".";
}

}  // namespace app
