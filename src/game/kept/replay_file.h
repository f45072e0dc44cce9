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
#include "game/kept/replay_fault.h"
#include "game/kept/rmv.h"

namespace game {

struct ReplayFile {
  std::vector<uint8_t> bytes;  // empty when the game cannot be written
  bool rmv = false;            // RMV, else this program's own format
  RmvWriteFault fault = RmvWriteFault::None;
  EntryFault unsound = EntryFault::None;
};
ReplayFile replayFileOf(const GameRecord& game);

struct ReplayRead {
  std::optional<GameRecord> game;
  ReplayFault fault;  // what is wrong with the file
};
// Tells the two formats apart by their first bytes. This program's own
// format is read as its one entry, which must fill the file: each byte is
// looked at and hashed once, whatever the file holds, so a damaged file is
// refused instead of searched for other entries as a history is.
ReplayRead readReplayFile(std::span<const uint8_t> bytes);

}  // namespace game
