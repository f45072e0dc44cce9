#pragma once
// The view offset: scrolling by the held keys and re-centring.
#include <cstdint>

#include "app/play/input.h"
#include "app/play/keyboard_cursor.h"
#include "game/board/minesweeperindex.h"
#include "options/options.h"
#include "render/frame_input.h"

namespace app {

// Scrolls by the keys held over `elapsedMs` at the speed of the options. In
// keyboard play the arrows move the cursor instead (arrowsScroll false).
void scrollView(render::View& view, const InputState& input, const settings::Options& options, double elapsedMs,
                bool arrowsScroll = true);

// Whether a key that scrolls the view is held.
bool scrollKeyHeld(const InputState& input, const settings::Options& options, bool arrowsScroll = true);

// Puts the middle of a classic board, or of an infinite game's origin chunk,
// at the middle of a canvas of the given client size.
void centreView(render::View& view, const game::minesweeperindex& game, int canvasWidth, int canvasHeight);

// Moves the view towards one that shows the cursor's cell with room around
// it, a part of the way that grows with `elapsedMs`, so it glides rather than
// jumps; the cell itself is never left outside the canvas. True while the
// view is still on its way.
bool followCursor(render::View& view, CursorCell cell, int canvasWidth, int canvasHeight, double elapsedMs);

}  // namespace app
