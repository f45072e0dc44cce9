#pragma once
// A replay file as the player saves and opens it: RMV for a plain classic
// game; for the boards RMV cannot hold (wrap-around and infinite ones) this
// program's own format, which is a history file holding the one game.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/kept/game_record.h"
#include "game/kept/history_format_frames.h"

namespace game {

struct ReplayFile {
  std::vector<uint8_t> bytes;  // empty when the game cannot be written
  bool rmv = false;            // RMV, else this program's own format
  std::string error;
};
ReplayFile replayFileOf(const GameRecord& game);

struct ReplayRead {
  std::optional<GameRecord> game;
  std::string error;  // what is wrong with the file
  // What is wrong with a file of this program's own format, as its reader found it.
  std::optional<HistoryProblem> historyProblem;
};
// Tells the two formats apart by their first bytes.
ReplayRead readReplayFile(std::span<const uint8_t> bytes);

}  // namespace game
