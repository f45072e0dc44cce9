#pragma once
// Pictures that hide everything under them. When every picture a frame is
// composed of is opaque, clearing the canvas first and drawing the parts of
// the wrap-around copies that a later copy covers change no pixel.
#include "platform/gfx/graphics.h"
#include "platform/gfx/image.h"

namespace render {

// Every pixel of every frame is fully opaque, so drawing it masked is a copy.
bool isOpaque(const gfx::Image& image);

// Draws a picture masked with a white colour at (x, y), at most its top-left
// w x h pixels; a copy when `opaque` says it is.
void drawPicture(gfx::Graphics& g, const gfx::Image& picture, bool opaque, int x, int y, int w, int h);

}  // namespace render
