#pragma once
// Drawing a picture off-screen instead of drawing it at the canvas origin and
// grabbing it back: the same pixels, without touching the back buffer.
#include <functional>

#include "platform/gfx/graphics.h"
#include "platform/gfx/image.h"

namespace render {

// Runs `paint` with frame 0 of `picture` as the target, which starts cleared
// to black like the back buffer, then masks pure black as a grab would.
// Drawing positions are relative to the picture's top-left.
void drawOffscreen(gfx::Graphics& g, gfx::Image& picture, const std::function<void()>& paint);

}  // namespace render
