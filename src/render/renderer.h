#pragma once
// The renderer's module state and entry points, as start-up and the main
// loop use them. Everything draws into the canvas's graphics, which stay the
// current target for the whole run.
//
// Start-up order: registerEmbeddedFiles(), setGraphics(canvas graphics),
// loadAssets(), settings::loadOptions(), loadColourTiles(), installChunkPictures()
// (before the first game is created, so its chunks get pictures at once),
// prepare(); then renderFrame() once per pass.
#include <cstdint>
#include <string>

#include "game/minesweeperindex.h"
#include "platform/gfx/graphics.h"

namespace render {

// Mouse state kept by the shell's input handling; cell drawing reads it for
// the pressed look.
struct Pointer {
  int32_t mouseX = 0, mouseY = 0;  // canvas pixels of the last mouse move
  int32_t leftDown = 0, rightDown = 0, middleDown = 0;
};
extern Pointer pointer;

// The view offset in board pixels, changed by scrolling and re-centring.
struct View {
  double scrollX = 0, scrollY = 0;
};
extern View view;

inline constexpr const char* colourTilesPath = "data/tiles.bmp";
inline constexpr const char* greyModeWarningText =
    "Warning - can't find data/tiles.bmp !\nGraphics set to grayscale mode.";

void setGraphics(gfx::Graphics* graphics);
gfx::Graphics& graphics();

// Font, grey sheet, textures and digits from the embedded files.
void loadAssets();
// The colour sheet; when it cannot be loaded, forces grey mode and sets tilesMissing.
void loadColourTiles(const std::string& path = colourTilesPath);
// Gives the model its chunk-picture factory and refresh.
void installChunkPictures();
// The prepared pictures of untouched chunks (the cell drawing's `prepare`).
void prepare();
// One whole frame of board, tint and HUD in the back buffer; the shell presents it.
void renderFrame(game::minesweeperindex& game);

}  // namespace render
