/*
 * Fills the Assets holder. load() reads the font, the grey tile sheet, each named theme sheet,
 * four textures and the digit strip. loadColourTiles() reads the colour sheet on its own, so that
 * a missing or malformed file can be reported. Any image that fails to load is stored as an empty
 * gfx::Image.
 */
#include "render/assets.h"

#include <algorithm>

#include "game/board/geometry.h"
#include "platform/gfx/image_loader.h"
#include "render/opacity.h"

namespace render {

namespace {

using game::cellPixels;

gfx::Image loadedOrEmpty(std::optional<gfx::Image> image) { return image ? std::move(*image) : gfx::Image(); }

// A sheet counts only when it holds every frame at the cell size.
bool isTileSheet(const gfx::Image& sheet) {
  return sheet.width() == cellPixels && sheet.height() == cellPixels && sheet.frames() == tileFrames;
}

}  // namespace

void Assets::load() {
  hudFont = gfx::Font::load("ARBLI___.TTF", 16);
  // The colour sheet is cleared here; only loadColourTiles fills it.
  tileSheets[colourSheet] = gfx::Image();
  tileSheets[greySheet] = loadedOrEmpty(gfx::loadAnimImage("tilesg.bmp", cellPixels, cellPixels, 0, tileFrames));
  // A theme without a sheet name keeps an empty slot, and sheetOf sends it to the colour sheet.
  for (ThemeId id : allThemes)
    if (const char* name = theme(id).sheet)
      themeSheets[static_cast<std::size_t>(id)] =
          loadedOrEmpty(gfx::loadAnimImage(name, cellPixels, cellPixels, 0, tileFrames));
  const char* textureNames[] = {"texture1.png", "texture2.png", "texture3.png", "texture4.png"};
  for (std::size_t i = 0; i < textures.size(); ++i) textures[i] = loadedOrEmpty(gfx::loadImage(textureNames[i]));
  // texturesOpaque is true only when isOpaque holds for all four textures.
  texturesOpaque = std::all_of(textures.begin(), textures.end(), isOpaque);
  hudDigits = loadedOrEmpty(gfx::loadAnimImage("figures.bmp", digitSize, digitSize, 0, 10));
}

bool Assets::loadColourTiles(const std::string& path) {
  gfx::Image sheet = loadedOrEmpty(gfx::loadAnimImage(path, cellPixels, cellPixels, 0, tileFrames));
  // A sheet with the wrong cell size or frame count is dropped, so the call returns false and no
  // colour sheet is kept.
  if (!isTileSheet(sheet)) sheet = gfx::Image();
  tileSheets[colourSheet] = std::move(sheet);
  return !tileSheets[colourSheet].empty();
}

}  // namespace render
