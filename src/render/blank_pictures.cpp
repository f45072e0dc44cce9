#include "render/blank_pictures.h"

#include <algorithm>

#include "render/assets.h"
#include "render/cell_drawing.h"
#include "render/level_background.h"
#include "render/offscreen.h"
#include "render/opacity.h"
#include "render/renderer.h"

namespace render {

std::array<gfx::Image, blankLevels> blankChunkImages;
gfx::Image greyBlankChunk;

namespace {

constexpr int chunkCells = 5;
constexpr int chunkPixels = chunkCells * tileSize;
bool opaquePictures = false;

void drawCoveredGrid(gfx::Blend blend) {
  gfx::Graphics& g = graphics();
  g.setBlend(blend);
  for (int r = 0; r < chunkCells; ++r)
    for (int c = 0; c < chunkCells; ++c) g.drawImage(tileSheets[greySheet], tileSize * c, tileSize * r, 0);
}

}  // namespace

void prepare() {
  gfx::Graphics& g = graphics();
  g.setColor(255, 255, 255);
  for (int level = 0; level < blankLevels; ++level) {
    gfx::Image picture(chunkPixels, chunkPixels, 1);
    drawOffscreen(picture, [level] {
      drawLevelBackground(level, 0, 0, chunkPixels, chunkPixels);
      drawCoveredGrid(gfx::Blend::Shade);
    });
    blankChunkImages[static_cast<std::size_t>(level)] = std::move(picture);
  }
  gfx::Image grey(chunkPixels, chunkPixels, 1);
  drawOffscreen(grey, [] { drawCoveredGrid(gfx::Blend::Mask); });
  greyBlankChunk = std::move(grey);
  g.setBlend(gfx::Blend::Mask);
  opaquePictures = isOpaque(greyBlankChunk) && std::all_of(blankChunkImages.begin(), blankChunkImages.end(), isOpaque);
}

bool blankPicturesOpaque() { return opaquePictures; }

const gfx::Image& blankChunkPicture(int level) {
  if (greyMode()) return greyBlankChunk;
  return blankChunkImages[static_cast<std::size_t>(std::clamp(level, 0, blankLevels - 1))];
}

}  // namespace render
