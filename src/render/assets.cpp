#include "render/assets.h"

#include <algorithm>

#include "options/options.h"
#include "platform/gfx/image_loader.h"
#include "render/hud_picture.h"
#include "render/opacity.h"
#include "render/renderer.h"

namespace render {

std::unique_ptr<gfx::Font> hudFont;
std::array<gfx::Image, 2> tileSheets;
std::array<gfx::Image, 4> textures;
gfx::Image hudDigits;

namespace {

bool opaqueTextures = false;

gfx::Image loadedOrEmpty(std::optional<gfx::Image> image) { return image ? std::move(*image) : gfx::Image(); }

// A sheet counts only when it holds every frame at the tile size.
bool isTileSheet(const gfx::Image& sheet) {
  return sheet.width() == tileSize && sheet.height() == tileSize && sheet.frames() == tileFrames;
}

}  // namespace

void loadAssets() {
  hudFont = gfx::Font::load("ARBLI___.TTF", 16);
  tileSheets[colourSheet] = gfx::Image();
  tileSheets[greySheet] = loadedOrEmpty(gfx::loadAnimImage("tilesg.bmp", tileSize, tileSize, 0, tileFrames));
  const char* textureNames[] = {"texture1.png", "texture2.png", "texture3.png", "texture4.png"};
  for (std::size_t i = 0; i < textures.size(); ++i) textures[i] = loadedOrEmpty(gfx::loadImage(textureNames[i]));
  opaqueTextures = std::all_of(textures.begin(), textures.end(), isOpaque);
  hudDigits = loadedOrEmpty(gfx::loadAnimImage("figures.bmp", digitSize, digitSize, 0, 10));
  clearHudPictures();
}

void loadColourTiles(const std::string& path) {
  gfx::Image sheet = loadedOrEmpty(gfx::loadAnimImage(path, tileSize, tileSize, 0, tileFrames));
  if (!isTileSheet(sheet)) sheet = gfx::Image();
  tileSheets[colourSheet] = std::move(sheet);
  if (tileSheets[colourSheet].empty()) {
    settings::options.reducedColors = 1;
    settings::tilesMissing = 1;
  }
}

bool texturesOpaque() { return opaqueTextures; }

bool greyMode() { return settings::options.reducedColors != 0 || tileSheets[colourSheet].empty(); }

const gfx::Image& activeSheet() { return tileSheets[greyMode() ? greySheet : colourSheet]; }

}  // namespace render
