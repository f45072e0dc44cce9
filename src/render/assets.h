#pragma once
// The pictures and the font every frame is drawn from, loaded once at start-up.
#include <array>
#include <memory>
#include <string>

#include "platform/gfx/font.h"
#include "platform/gfx/image.h"
#include "render/theme.h"

namespace render {

inline constexpr int tileFrames = 16;
inline constexpr int digitSize = 24;
inline constexpr int colourSheet = 0;
inline constexpr int greySheet = 1;

inline constexpr const char* colourTilesPath = "data/tiles.bmp";
inline constexpr const char* greyModeWarningText =
    "Warning - can't find data/tiles.bmp !\nGraphics set to grayscale mode.";

struct Assets {
  std::unique_ptr<gfx::Font> hudFont;
  std::array<gfx::Image, 2> tileSheets;  // colour (may be empty), grey
  std::array<gfx::Image, allThemes.size()> themeSheets;  // by theme; empty for Classic, which uses tileSheets
  std::array<gfx::Image, 4> textures;
  gfx::Image hudDigits;
  bool texturesOpaque = false;  // no texture lets anything under it show

  // Font, grey sheet, theme sheets, textures and digits from the embedded files.
  void load();
  // The colour sheet; false, and no colour sheet, when it cannot be loaded.
  bool loadColourTiles(const std::string& path = colourTilesPath);
  // The sheet a theme's cells come from when grey mode is off.
  const gfx::Image& sheetOf(const Theme& theme) const {
    return theme.sheet ? themeSheets[static_cast<std::size_t>(theme.id)] : tileSheets[colourSheet];
  }
};

}  // namespace render
