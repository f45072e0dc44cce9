#pragma once
// The keyboard cursor's outline: a dark ring just outside the cell and a
// light ring on its edge, so it shows on light and dark cells, in every
// theme and in grey, whatever the colours.
#include "platform/gfx/graphics.h"
#include "render/frame_input.h"
#include "render/theme.h"

namespace render {

inline constexpr Rgb cursorDark{0, 0, 0};
inline constexpr Rgb cursorLight{255, 255, 255};

// ox, oy: the view offset in whole board pixels (viewOffset).
void drawCursor(gfx::Graphics& g, const Cursor& cursor, int ox, int oy);

}  // namespace render
