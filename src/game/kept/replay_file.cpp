#include "game/kept/replay_file.h"

#include <algorithm>

#include "game/kept/history_format.h"
#include "game/kept/rmv.h"
#include "game/kept/rmv_codes.h"

namespace game {

ReplayFile replayFileOf(const GameRecord& game) {
  if (const std::string fault = recordFault(game); !fault.empty()) return {{}, false, fault};
  if (!game.infinite && !game.layout.shape.wrap) {
    RmvWrite written = writeRmv(game);
    return {std::move(written.bytes), true, std::move(written.error)};
  }
  std::vector<uint8_t> bytes = historyHeader();
  const std::vector<uint8_t> entry = encodeHistoryEntry(game);
  bytes.insert(bytes.end(), entry.begin(), entry.end());
  return {std::move(bytes), false, {}};
}

ReplayRead readReplayFile(std::span<const uint8_t> bytes) {
  if (bytes.size() >= sizeof rmv::signature && std::equal(rmv::signature, rmv::signature + 4, bytes.begin())) {
    RmvRead read = readRmv(bytes);
    return {std::move(read.game), std::move(read.error), std::nullopt};
  }
  HistoryLoad load = decodeHistory(bytes);
  if (load.fault != HistoryFileFault::None) return {std::nullopt, "not a replay file", std::nullopt};
  if (!load.problems.empty()) return {std::nullopt, {}, load.problems.front()};
  if (load.games.empty()) return {std::nullopt, "no game in the file", std::nullopt};
  if (load.games.size() > 1) return {std::nullopt, "more than one game in the file", std::nullopt};
  return {std::move(load.games.front()), {}, std::nullopt};
}

}  // namespace game
