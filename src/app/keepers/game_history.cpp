#include "app/keepers/game_history.h"

#include <utility>

#include "game/kept/history_format.h"

namespace app {
namespace {

std::vector<uint8_t> historyOf(const std::vector<game::GameRecord>& games) {
  std::vector<uint8_t> bytes = game::historyHeader();
  for (const game::GameRecord& each : games) {
    const std::vector<uint8_t> entry = game::encodeHistoryEntry(each);
    bytes.insert(bytes.end(), entry.begin(), entry.end());
  }
  return bytes;
}

std::string damageOf(const game::HistoryLoad& loaded) {
  if (!loaded.error.empty()) return loaded.error;
  std::string damage;
  for (const std::string& problem : loaded.problems) damage += (damage.empty() ? "" : "; ") + problem;
  return damage;
}

}  // namespace

GameHistory::GameHistory(gui::Gui& gui)
    : file_(gui, "history", largestHistoryFile,
            "Every game that could be read from it is kept, and the games played from now on are added to them.") {}

bool GameHistory::append(const game::GameRecord& game) {
  return file_.append(game::encodeHistoryEntry(game), game::historyHeader());
}

std::vector<game::GameRecord> GameHistory::load() {
  game::HistoryLoad loaded;
  file_.update(
      [&](const storage::Contents& found) {
        if (!found.present) return storage::Change::keep();
        loaded = game::decodeHistory(found.bytes);
        if (loaded.error.empty() && loaded.problems.empty()) return storage::Change::keep();
        storage::Change damaged = storage::Change::replace(historyOf(loaded.games));
        damaged.setAside = true;
        damaged.damage = damageOf(loaded);
        return damaged;
      },
      false);
  return std::move(loaded.games);
}

}  // namespace app
