#pragma once
// The textured ground under the cells: greener where mines are sparse,
// fading through yellow and brown to orange as the density rises.

#include "render/draw_context.h"

namespace render {

// Fills (x, y, w, h) with the background of `level`; expects colour white,
// leaves blend mask and alpha 1.
void drawLevelBackground(const DrawContext& dc, int level, int x, int y, int w, int h);

}  // namespace render
