#pragma once
// The words the player reads for a replay file that cannot be read.
#include <string>

#include "game/kept/replay_fault.h"
#include "game/kept/rmv.h"

namespace app {

// What is wrong with the file, to follow "cannot be played: " (no full stop).
std::string replayFaultText(const game::ReplayFault& fault);
// Why a kept game cannot be watched, to follow "cannot be replayed: ".
std::string unplayableText(game::EntryFault fault);
// Why a kept game cannot be exported, to follow "cannot be exported: ".
std::string exportFaultText(game::RmvWriteFault fault, game::EntryFault unsound);

}  // namespace app
