#include "render/blank_pictures.h"

#include <algorithm>

#include "render/board_geometry.h"
#include "render/draw_context.h"
#include "render/level_background.h"
#include "render/offscreen.h"
#include "render/opacity.h"

namespace render {

namespace {

void drawCoveredGrid(const DrawContext& dc, gfx::Blend blend) {
  dc.g.setBlend(blend);
  for (int r = 0; r < game::minesweeper::side; ++r)
    for (int c = 0; c < game::minesweeper::side; ++c)
      dc.g.drawImage(dc.assets.tileSheets[greySheet], cellPixels * c, cellPixels * r, 0);
}

}  // namespace

void BlankPictures::prepare(DrawContext& dc) {
  gfx::Graphics& g = dc.g;
  g.setColor(255, 255, 255);
  for (int level = 0; level < blankLevels; ++level) {
    gfx::Image picture(chunkPixels, chunkPixels, 1);
    drawOffscreen(g, picture, [&dc, level] {
      drawLevelBackground(dc, level, 0, 0, chunkPixels, chunkPixels);
      drawCoveredGrid(dc, gfx::Blend::Shade);
    });
    blankChunkImages[static_cast<std::size_t>(level)] = std::move(picture);
  }
  gfx::Image grey(chunkPixels, chunkPixels, 1);
  drawOffscreen(g, grey, [&dc] { drawCoveredGrid(dc, gfx::Blend::Mask); });
  greyBlankChunk = std::move(grey);
  g.setBlend(gfx::Blend::Mask);
  opaque = isOpaque(greyBlankChunk) && std::all_of(blankChunkImages.begin(), blankChunkImages.end(), isOpaque);
}

const gfx::Image& BlankPictures::forLevel(int level, bool greyMode) const {
  if (greyMode) return greyBlankChunk;
  return blankChunkImages[static_cast<std::size_t>(std::clamp(level, 0, blankLevels - 1))];
}

}  // namespace render
