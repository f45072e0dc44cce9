#pragma once
// The player's mouse pointer as a watched replay shows it: an arrow drawn
// over the frame, its tip at the point the kept path gives.
#include "platform/gfx/graphics.h"

namespace render {

// Tip at canvas pixel (x, y); parts outside the viewport are clipped.
void drawReplayPointer(gfx::Graphics& target, int x, int y);

}  // namespace render
