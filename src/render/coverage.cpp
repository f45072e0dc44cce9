#include "render/coverage.h"

#include "render/blank_pictures.h"
#include "render/chunk_picture.h"

namespace render {

namespace {

// A wrap-around board is drawn from its own chunks only; a missing one leaves a hole.
bool everyBoardChunkExists(const game::minesweeperindex& game) {
  if (game.totalwidth <= 0 || game.totalheight <= 0) return false;
  for (int gy = 0; gy <= (game.totalheight - 1) / game.height; ++gy)
    for (int gx = 0; gx <= (game.totalwidth - 1) / game.width; ++gx)
      if (!game.getgrid(gx, gy)) return false;
  return true;
}

}  // namespace

// Chunks drawn live start with their opaque ground; chunks drawn from
// pictures and blank areas are opaque when every picture is. The chunk grid
// of draw() reaches every canvas pixel; the wrap-around copies do when the
// board is whole.
bool boardCoversCanvas(const DrawContext& dc, const game::minesweeperindex& game) {
  // Clearing reaches the whole canvas, drawing only the viewport.
  const gfx::Graphics& g = dc.g;
  const gfx::Rect viewport = g.viewport();
  if (viewport.x != 0 || viewport.y != 0 || viewport.w != g.width() || viewport.h != g.height()) return false;
  if (!dc.assets.texturesOpaque || !dc.blanks.opaque || dc.pictures.translucent() != 0) return false;
  if (!game.origin || game.origin->index != &game || game.width <= 0 || game.height <= 0) return false;
  if (game.gamemode == game::modeClassicWrap) return everyBoardChunkExists(game);
  return true;
}

}  // namespace render
