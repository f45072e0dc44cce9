#include "app/player_records.h"

#include <chrono>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

namespace app {

game::BoardKind boardKindOf(const game::minesweeperindex& game) {
  const bool noGuess = game.noguess != 0;
  if (!game.classic()) return game::BoardKind::endless(game.levelorigin, noGuess);
  return game::BoardKind::classic(game.totalwidth, game.totalheight, game.totalmines,
                                  game.gamemode == game::modeClassicWrap, noGuess);
}

game::Date today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

PlayerRecords::PlayerRecords(gui::Gui& gui) : file_(gui, "records", game::largestRecordsText) {}

void PlayerRecords::load() {
  records_ = {};
  const auto bytes = file_.read();
  if (!bytes) return;
  game::RecordsLoad loaded =
      game::parseRecords(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (loaded.records) {
    records_ = std::move(*loaded.records);
  } else {
    file_.setAside(loaded.error);
  }
}

std::optional<std::size_t> PlayerRecords::addWin(const game::minesweeperindex& game) {
  const std::optional<std::size_t> row = records_.addWin(boardKindOf(game), game.endtime - game.starttime, today());
  if (row) save();
  return row;
}

void PlayerRecords::addInfinite(const game::minesweeperindex& game) {
  const game::InfiniteEntry entry = records_.addInfinite(boardKindOf(game), game.score, game.uncoveredlevel, today());
  if (entry.bestScore || entry.highestLevel) save();
}

void PlayerRecords::save() {
  const std::string text = game::recordsText(records_);
  file_.write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace app
