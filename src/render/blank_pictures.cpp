/*
 * Renders, once, the chunk-sized pictures used for blank board areas. There is one picture per
 * level for colour mode (the level's ground shaded by grey covered cells), one for grey mode, and
 * one for each theme whose covered cells hide the ground. shown() then picks among them by mode
 * and theme, so no blank area is drawn afresh each frame.
 */
#include "render/blank_pictures.h"

#include <algorithm>

#include "render/board_geometry.h"
#include "render/draw_context.h"
#include "render/level_background.h"
#include "render/offscreen.h"
#include "render/opacity.h"

namespace render {

namespace {

void drawCoveredGrid(const DrawContext& dc, const gfx::Image& sheet, gfx::Blend blend) {
  dc.g.setBlend(blend);
  // Every cell of the side x side grid gets frame 0, the plain covered base.
  for (int r = 0; r < game::minesweeper::side; ++r)
    for (int c = 0; c < game::minesweeper::side; ++c) dc.g.drawImage(sheet, cellPixels * c, cellPixels * r, 0);
}

gfx::Image coveredChunk(const DrawContext& dc, const gfx::Image& sheet) {
  gfx::Image picture(chunkPixels, chunkPixels, 1);
  // Drawn with Mask blend and no ground, so the picture holds covered cells only.
  drawOffscreen(dc.g, picture, [&dc, &sheet] { drawCoveredGrid(dc, sheet, gfx::Blend::Mask); });
  return picture;
}

}  // namespace

void BlankPictures::prepare(DrawContext& dc) {
  gfx::Graphics& g = dc.g;
  g.setColor(255, 255, 255);
  const gfx::Image& greyTiles = dc.assets.tileSheets[greySheet];
  for (int level = 0; level < blankLevels; ++level) {
    gfx::Image picture(chunkPixels, chunkPixels, 1);
    drawOffscreen(g, picture, [&dc, &greyTiles, level] {
      drawLevelBackground(dc, level, 0, 0, chunkPixels, chunkPixels);
      drawCoveredGrid(dc, greyTiles, gfx::Blend::Shade);
    });
    blankChunkImages[static_cast<std::size_t>(level)] = std::move(picture);
  }
  greyBlankChunk = coveredChunk(dc, greyTiles);
  // opaque is true only if the grey picture, every level picture and every theme picture made
  // below pass isOpaque; drawPicture is told this flag.
  opaque = isOpaque(greyBlankChunk) && std::all_of(blankChunkImages.begin(), blankChunkImages.end(), isOpaque);
  for (ThemeId id : allThemes) {
    const Theme& drawn = theme(id);
    // Themes whose covered cells show the ground reuse the level pictures, so their slot stays
    // empty.
    if (drawn.coveredShowsGround) continue;
    gfx::Image& picture = themeBlankChunks[static_cast<std::size_t>(id)];
    picture = coveredChunk(dc, dc.assets.sheetOf(drawn));
    opaque = opaque && isOpaque(picture);
  }
  // Mask blend is left set for the drawing that follows.
  g.setBlend(gfx::Blend::Mask);
}

const gfx::Image& BlankPictures::forLevel(int level, bool greyMode) const {
  if (greyMode) return greyBlankChunk;
  // Levels outside 0..49 are clamped; for example, level 73 uses picture 49 and level -2 uses
  // picture 0.
  return blankChunkImages[static_cast<std::size_t>(std::clamp(level, 0, blankLevels - 1))];
}

const gfx::Image& BlankPictures::shown(const DrawContext& dc, int level) const {
  // Grey mode and ground-showing themes fall back to the level pictures; any other theme uses its
  // own single picture at every level.
  if (dc.greyMode() || dc.theme.coveredShowsGround) return forLevel(level, dc.greyMode());
  return themeBlankChunks[static_cast<std::size_t>(dc.theme.id)];
}

}  // namespace render
