#pragma once
// Prepared pictures of untouched chunks: most of what the canvas shows is
// blank surroundings, drawn with one picture per 80 x 80 area.
#include <array>

#include "platform/gfx/image.h"

namespace render {

inline constexpr int blankLevels = 50;

extern std::array<gfx::Image, blankLevels> blankChunkImages;  // colour mode, by level
extern gfx::Image greyBlankChunk;                             // grey mode, any level

// Every prepared picture hides what is under it.
bool blankPicturesOpaque();

// The prepared picture for a blank area of `level` in the current mode.
const gfx::Image& blankChunkPicture(int level);

}  // namespace render
