#include "render/assets.h"
#include "render/board_drawing.h"
#include "render/chunk_drawing.h"
#include "render/coverage.h"
#include "render/hud.h"
#include "render/renderer.h"

namespace render {

namespace {

// A finished game tints the board, not the HUD drawn after it.
void tintFinishedGame(const game::minesweeperindex& game) {
  gfx::Graphics& g = graphics();
  const bool won = game.win != 0;
  if (!greyMode()) {
    g.setBlend(gfx::Blend::Shade);
    if (won)
      g.setColor(128, 255, 128);
    else
      g.setColor(255, 128, 128);
  } else if (won) {
    g.setBlend(gfx::Blend::Light);
    g.setColor(64, 64, 64);
  } else {
    g.setBlend(gfx::Blend::Shade);
    g.setColor(192, 192, 192);
  }
  g.drawRect(0, 0, g.width(), g.height());
}

}  // namespace

void renderFrame(game::minesweeperindex& game) {
  doimageupdate(game, 0);
  gfx::Graphics& g = graphics();
  // Clearing matters only where the board leaves something uncovered.
  if (!boardCoversCanvas(game)) g.cls();
  g.setColor(255, 255, 255);
  g.setBlend(gfx::Blend::Mask);
  if (game.origin) render(*game.origin, viewOffset(view.scrollX), viewOffset(view.scrollY));
  if (game.gameover == 1) tintFinishedGame(game);
  drawinterface(game);
}

}  // namespace render
