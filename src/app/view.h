#pragma once
// The view offset: scrolling by the held keys and re-centring.
#include <cstdint>

#include "app/input.h"
#include "game/board/minesweeperindex.h"
#include "options/options.h"
#include "render/frame_input.h"

namespace app {

// Scrolls by the keys held over `elapsedMs` at the speed of the options.
void scrollView(render::View& view, const InputState& input, const settings::Options& options, double elapsedMs);

// Whether a key that scrolls the view is held.
bool scrollKeyHeld(const InputState& input, const settings::Options& options);

// Puts the middle of a classic board, or of an infinite game's origin chunk,
// at the middle of a canvas of the given client size.
void centreView(render::View& view, const game::minesweeperindex& game, int canvasWidth, int canvasHeight);

}  // namespace app
