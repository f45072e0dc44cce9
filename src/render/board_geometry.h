#pragma once
// Where board pixels land on the canvas, and which chunk-sized tiles of the
// board a canvas of a given extent shows.
#include "game/board/geometry.h"
#include "game/board/minesweeper.h"

namespace render {

using game::cellPixels;
inline constexpr int chunkPixels = game::minesweeper::side * cellPixels;  // a chunk's picture is this square

// The view offset in whole board pixels: truncated toward zero, kept far
// from the int limits so the screen arithmetic cannot overflow.
int viewOffset(double scroll);
// Where board pixel 0 lands on the canvas for offset o; note the one-pixel
// step between o = -1 and o = 0.
int screenOrigin(int o);

// The first and last tile index that overlap [0, extent) for offset o and tile size.
inline int firstTile(int o, int size) { return (o + 1) / size - (o < 0 ? 1 : 0); }
inline int lastTile(int o, int extent, int size) { return (o + extent) / size; }

}  // namespace render
