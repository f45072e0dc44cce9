// Arbitrary bytes as a history file, and as one entry's payload: reading
// never crashes, every game read is sound and encodes back to a game that
// reads the same (its pointer path the points the writer keeps), every
// summary read comes back through its own coding, and a file refused or a
// stretch passed over says why.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/kept/figures.h"
#include "game/kept/history_format.h"
#include "game/kept/history_format_pointer.h"

namespace {

// Written again, a path keeps the points the writer chooses, exactly.
bool samePath(const game::GameRecord& again, const game::GameRecord& game) {
  return again.pointer == game::pathToKeep(game.pointer);
}

void checkGame(const game::GameRecord& game) {
  if (game::recordCheck(game) != game::EntryFault::None) __builtin_trap();
  if (!game.infinite) {
    const game::ClassicFigures figures = game::classicFigures(game);
    if (figures.threeBVSolved > figures.threeBV) __builtin_trap();
  }
  const std::vector<uint8_t> entry = game::encodeHistoryEntry(game);
  std::vector<uint8_t> file = game::historyHeader();
  file.insert(file.end(), entry.begin(), entry.end());
  const game::HistoryLoad again = game::decodeHistory(file);
  if (again.games.size() != 1 || !again.problems.empty() || !samePath(again.games.front(), game)) __builtin_trap();
  game::GameRecord back = again.games.front();
  back.pointer = game.pointer;
  if (!(back == game)) __builtin_trap();
  const game::SummaryDecode summary = game::decodeHistorySummary(std::span(entry).subspan(16));
  if (!summary.summary || !(*summary.summary == game::summaryOf(game))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span input(data, size);
  const game::HistoryLoad load = game::decodeHistory(input);
  if (load.fault != game::HistoryFileFault::None && !load.games.empty()) __builtin_trap();
  if (load.tornTail && load.problems.empty()) __builtin_trap();
  for (const game::GameRecord& game : load.games) checkGame(game);
  const game::EntryDecode entry = game::decodeHistoryPayload(input);
  if (entry.game) {
    checkGame(*entry.game);
  } else if (entry.fault == game::EntryFault::None) {
    __builtin_trap();
  }
  const game::SummaryDecode summary = game::decodeHistorySummary(input);
  if (summary.summary) {
    if (!(game::decodeSummary(game::encodeSummary(*summary.summary)) == summary.summary)) __builtin_trap();
  } else if (summary.fault == game::EntryFault::None) {
    __builtin_trap();
  }
  return 0;
}
