#pragma once
// The words the player reads for a replay file that cannot be read.
#include <string>

#include "game/kept/replay_fault.h"

namespace app {

// What is wrong with the file, to follow "cannot be played: " (no full stop).
std::string replayFaultText(const game::ReplayFault& fault);

}  // namespace app
