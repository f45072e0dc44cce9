#pragma once
// Whether this frame's board hides every canvas pixel, so that clearing the
// canvas first, or drawing what a later wrap-around copy covers, changes nothing.
#include "game/minesweeperindex.h"

namespace render {

bool boardCoversCanvas(const game::minesweeperindex& game);

}  // namespace render
