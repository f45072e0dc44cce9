#pragma once
// A replay file as the player saves and opens it: RMV, EVF or RAWVF text for
// a plain classic game, as the player chooses; for the boards those cannot
// hold (wrap-around and infinite ones) this program's own format, which is a
// history file holding the one game.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/kept/game_record.h"
#include "game/kept/replay_fault.h"
#include "game/kept/rmv.h"

namespace game {

enum class ReplayFormat : uint8_t { Rmv, Evf, Rawvf, Own };

struct ReplayFile {
  std::vector<uint8_t> bytes;  // empty when the game cannot be written
  ReplayFormat format = ReplayFormat::Own;  // what was written
  RmvWriteFault fault = RmvWriteFault::None;
  EntryFault unsound = EntryFault::None;
};
// The game in `classic` when it is a plain classic game, else in this
// program's own format.
ReplayFile replayFileOf(const GameRecord& game, ReplayFormat classic = ReplayFormat::Rmv);
// Whether the game goes out in the classic formats (RMV, EVF, RAWVF).
bool keptAsClassicReplay(const GameRecord& game);

struct ReplayRead {
  std::optional<GameRecord> game;
  ReplayFault fault;  // what is wrong with the file
};
// Tells the formats apart by their first bytes: RMV's and this program's
// signatures, a RAWVF text's first key, else an EVF version byte (0 to 4). This program's own
// format is read as its one entry, which must fill the file: each byte is
// looked at and hashed once, whatever the file holds, so a damaged file is
// refused instead of searched for other entries as a history is.
ReplayRead readReplayFile(std::span<const uint8_t> bytes);

}  // namespace game
