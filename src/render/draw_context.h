#pragma once
// Everything one frame is drawn with: the target, the assets, the options,
// the pointer and the renderer's picture stores. The renderer makes one per
// frame; drawing functions take it instead of reaching for program state.
#include "game/board/services.h"
#include "options/options.h"
#include "platform/gfx/graphics.h"
#include "render/assets.h"
#include "render/frame_input.h"
#include "render/theme.h"

namespace render {

struct BlankPictures;
class ChunkPictureCache;
class FrameBand;
class HudPictures;

struct DrawContext {
  gfx::Graphics& g;
  const Assets& assets;
  const BlankPictures& blanks;
  ChunkPictureCache& pictures;
  HudPictures& hud;
  const settings::Options& options;
  const Theme& theme;
  Pointer pointer;
  game::Progress* progress = nullptr;  // where long picture refreshes report; may be none
  bool pressedLookOff = false;         // while drawing a picture to keep: no cell looks pressed
  bool canvasCleared = false;          // this frame started by clearing the canvas
  int refreshedPictures = 0;           // chunk pictures redrawn so far this frame
  FrameBand* frameBand = nullptr;      // remembers the border's last pixels; none: blended every time

  // Grey mode is on when the option asks for it or when there is no colour sheet.
  bool greyMode() const { return options.reducedColors != 0 || assets.tileSheets[colourSheet].empty(); }
  // The sheet overlays and uncovered cells come from.
  const gfx::Image& activeSheet() const {
    return greyMode() ? assets.tileSheets[greySheet] : assets.sheetOf(theme);
  }
  // Covered cells lie opaque, or darken the density ground under them.
  bool coveredShowsGround() const { return !greyMode() && theme.coveredShowsGround; }
  // The sheet whose frames 0 and 1 are the covered cells.
  const gfx::Image& coveredSheet() const {
    return greyMode() || theme.coveredShowsGround ? assets.tileSheets[greySheet] : assets.sheetOf(theme);
  }
  gfx::Blend coveredBlend() const { return coveredShowsGround() ? gfx::Blend::Shade : gfx::Blend::Mask; }
  // Grey mode keeps the original white border and HUD whatever the theme.
  Rgb frameColour() const { return greyMode() ? Rgb{255, 255, 255} : theme.frame; }
  Rgb hudText() const { return greyMode() ? greyHudText : theme.hudText; }
  Rgb hudOutline() const { return greyMode() ? greyHudOutline : theme.hudOutline; }
  Tint finishedTint(bool won) const {
    if (greyMode()) return greyTint(won);
    return won ? theme.won : theme.lost;
  }
  bool caching() const { return options.cacheGraphics != 0; }
};

}  // namespace render
