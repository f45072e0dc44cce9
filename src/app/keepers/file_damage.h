#pragma once
// Why a file the player keeps was set aside, as a value: what storage met
// reading it, or what the file's own reader refused in it.
#include <cstdint>
#include <variant>
#include <vector>

#include "game/kept/history_format_frames.h"
#include "game/kept/records_fault.h"
#include "game/kept/saved_game_fault.h"
#include "storage/status.h"

namespace app {

// A history that is no history at all (`fault`), or the stretches and
// entries passed over in it, in file order.
struct HistoryDamage {
  game::HistoryFileFault fault = game::HistoryFileFault::None;
  uint32_t fileVersion = 0;
  std::vector<game::HistoryProblem> problems;
};

using FileDamage = std::variant<storage::Status, game::RecordsFault, game::SavedGameFault, HistoryDamage>;

}  // namespace app
