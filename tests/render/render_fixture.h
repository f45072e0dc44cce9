#pragma once
// A 494 x 323 canvas with every asset loaded, a fixed clock (so boards are
// the same on every run) and the model's chunk pictures wired to the renderer.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/minesweeper.h"
#include "game/minesweeperindex.h"
#include "game/services.h"
#include "options/options.h"
#include "platform/gfx/embedded_files.h"
#include "platform/gfx/graphics.h"
#include "render/assets.h"
#include "render/blank_pictures.h"
#include "render/renderer.h"

namespace render_test {

inline constexpr int canvasWidth = 494;
inline constexpr int canvasHeight = 323;
inline constexpr uint32_t startClock = 1234567;

// The clock every test reads; tests move it by hand.
inline uint32_t fakeNow = startClock;

inline std::string colourTilesFile() { return std::string(MOS_TEST_DATA_DIR) + "/../data/tiles.bmp"; }

// Pixels of a rectangle of the current target, colour only (alpha dropped),
// so pictures and back-buffer pixels compare alike.
inline std::vector<uint32_t> rgbRegion(const gfx::Graphics& g, int x, int y, int w, int h) {
  std::vector<uint32_t> out;
  out.reserve(static_cast<std::size_t>(w) * h);
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) out.push_back(g.pixel(col, row) & 0xFFFFFFu);
  return out;
}

// A picture's frame as it shows when drawn masked over black.
inline std::vector<uint32_t> rgbOnBlack(const gfx::Image& image, int frame = 0) {
  gfx::Graphics g(image.width(), image.height());
  g.drawImage(image, 0, 0, frame);
  return rgbRegion(g, 0, 0, image.width(), image.height());
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool registered = (registerEmbeddedFiles(), true);
    (void)registered;
    settings::options = {};
    settings::tilesMissing = 0;
    render::pointer = {};
    render::view = {};
    fakeNow = startClock;
    game::services().clock = [] { return fakeNow; };
    game::services().progress = nullptr;
    canvas = std::make_unique<gfx::Graphics>(canvasWidth, canvasHeight);
    render::setGraphics(canvas.get());
    render::loadAssets();
    render::loadColourTiles(colourTilesFile());
    render::installChunkPictures();
    render::prepare();
  }

  void TearDown() override {
    game.reset();
    game::services().makeChunkImage = {};
    game::services().refreshChunkImages = {};
    game::services().progress = nullptr;
  }

  game::minesweeperindex& newInfinite(int level = 10) {
    game = game::minesweeper::newgame(5, 5, level, game::modeInfinite);
    return *game;
  }
  game::minesweeperindex& newClassic(int w, int h, int mines, int wrap = 0) {
    game = game::minesweeper::newgameclassic(w, h, mines, wrap);
    return *game;
  }

  // Board-pixel centre of a cell of a classic board.
  static int cellCentre(int cell) { return 16 * cell + 8; }

  std::unique_ptr<gfx::Graphics> canvas;
  std::unique_ptr<game::minesweeperindex> game;
};

}  // namespace render_test
