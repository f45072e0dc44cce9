#pragma once
// The white border, fading outwards, that marks the edge of a classic board.
#include "game/board/minesweeperindex.h"
#include "platform/gfx/graphics.h"
#include "render/theme.h"

namespace render {

inline constexpr int frameRings = 10;

void drawframe(gfx::Graphics& g, const game::minesweeperindex& game, int ox, int oy, Rgb colour = {255, 255, 255});

}  // namespace render
