#pragma once
// The pictures and the font every frame is drawn from, loaded once at start-up.
#include <array>
#include <memory>

#include "platform/gfx/font.h"
#include "platform/gfx/image.h"

namespace render {

inline constexpr int tileSize = 16;
inline constexpr int tileFrames = 16;
inline constexpr int digitSize = 24;
inline constexpr int colourSheet = 0;
inline constexpr int greySheet = 1;

extern std::unique_ptr<gfx::Font> hudFont;
extern std::array<gfx::Image, 2> tileSheets;  // 0: colour (may be empty), 1: grey
extern std::array<gfx::Image, 4> textures;
extern gfx::Image hudDigits;

// No texture lets anything under it show: a level background hides what was there.
bool texturesOpaque();

// Grey mode is on when the option asks for it or when there is no colour sheet.
bool greyMode();
// The sheet overlays and uncovered cells come from.
const gfx::Image& activeSheet();

}  // namespace render
