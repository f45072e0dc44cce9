#pragma once
// What the player reads when a typed board ID is no board.
#include <string>

#include "game/board/board_id.h"

namespace app {

std::string boardIdFaultText(game::BoardIdFault fault);

}  // namespace app
