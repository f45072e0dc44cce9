// Arbitrary bytes as a history file, and as one entry's payload: reading
// never crashes, every game read is sound and encodes back to a game that
// reads the same, and a file refused or a stretch passed over says why.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/kept/figures.h"
#include "game/kept/history_format.h"

namespace {

void checkGame(const game::GameRecord& game) {
  if (!game::recordFault(game).empty()) __builtin_trap();
  if (!game.infinite) {
    const game::ClassicFigures figures = game::classicFigures(game);
    if (figures.threeBVSolved > figures.threeBV) __builtin_trap();
  }
  const std::vector<uint8_t> entry = game::encodeHistoryEntry(game);
  std::vector<uint8_t> file = game::historyHeader();
  file.insert(file.end(), entry.begin(), entry.end());
  const game::HistoryLoad again = game::decodeHistory(file);
  if (again.games.size() != 1 || !(again.games.front() == game) || !again.problems.empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span input(data, size);
  const game::HistoryLoad load = game::decodeHistory(input);
  if (!load.error.empty() && !load.games.empty()) __builtin_trap();
  if (load.tornTail && load.problems.empty()) __builtin_trap();
  for (const game::GameRecord& game : load.games) checkGame(game);
  const game::EntryDecode entry = game::decodeHistoryPayload(input);
  if (entry.game) {
    checkGame(*entry.game);
  } else if (entry.error.empty()) {
    __builtin_trap();
  }
  return 0;
}
