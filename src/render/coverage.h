#pragma once
// Whether this frame's board hides every canvas pixel, so that clearing the
// canvas first, or drawing what a later wrap-around copy covers, changes nothing.
#include "game/board/minesweeperindex.h"
#include "render/draw_context.h"

namespace render {

bool boardCoversCanvas(const DrawContext& dc, const game::minesweeperindex& game);

}  // namespace render
