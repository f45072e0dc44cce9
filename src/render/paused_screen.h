#pragma once
// What a paused game shows instead of its board: a plain field with a word on
// how to go on, so the paused picture tells nothing about the cells.
#include "render/draw_context.h"

namespace render {

// Covers the whole target; the HUD may be drawn over it afterwards.
void drawPausedScreen(const DrawContext& dc);

}  // namespace render
