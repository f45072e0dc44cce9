#pragma once
// Everything one frame is drawn with: the target, the assets, the options,
// the pointer and the renderer's picture stores. The renderer makes one per
// frame; drawing functions take it instead of reaching for program state.
#include "game/board/services.h"
#include "options/options.h"
#include "platform/gfx/graphics.h"
#include "render/assets.h"
#include "render/frame_input.h"

namespace render {

struct BlankPictures;
class ChunkPictureCache;
class HudPictures;

struct DrawContext {
  gfx::Graphics& g;
  const Assets& assets;
  const BlankPictures& blanks;
  ChunkPictureCache& pictures;
  HudPictures& hud;
  const settings::Options& options;
  Pointer pointer;
  game::Progress* progress = nullptr;  // where long picture refreshes report; may be none
  bool pressedLookOff = false;         // while drawing a picture to keep: no cell looks pressed
  bool canvasCleared = false;          // this frame started by clearing the canvas
  int refreshedPictures = 0;           // chunk pictures redrawn so far this frame

  // Grey mode is on when the option asks for it or when there is no colour sheet.
  bool greyMode() const { return options.reducedColors != 0 || assets.tileSheets[colourSheet].empty(); }
  // The sheet overlays and uncovered cells come from.
  const gfx::Image& activeSheet() const { return assets.tileSheets[greyMode() ? greySheet : colourSheet]; }
  bool caching() const { return options.cacheGraphics != 0; }
};

}  // namespace render
