#pragma once
// The white border, fading outwards, that marks the edge of a classic board.
#include "game/minesweeperindex.h"

namespace render {

inline constexpr int frameRings = 10;

void drawframe(const game::minesweeperindex& game, int ox, int oy);

}  // namespace render
