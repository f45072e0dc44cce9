#pragma once
// A renderer with a 494 x 323 canvas and every asset loaded, a fixed clock (so
// boards are the same on every run), and the view, pointer and options a
// frame is drawn from, as the shell would hand them over.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/minesweeper.h"
#include "game/board/minesweeperindex.h"
#include "game/board/services.h"
#include "options/options.h"
#include "platform/gfx/embedded_files.h"
#include "platform/gfx/graphics.h"
#include "render/draw_context.h"
#include "render/frame_input.h"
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
    fakeNow = startClock;
    makeRenderer(canvasWidth, canvasHeight);
  }

  void TearDown() override { game.reset(); }

  // A fresh renderer whose canvas has the given size.
  void makeRenderer(int width, int height) {
    renderer = std::make_unique<render::Renderer>(width, height);
    canvas = &renderer->graphics();
    renderer->loadAssets();
    renderer->loadColourTiles(colourTilesFile());
    renderer->prepare();
  }

  game::Services services() {
    return {[] { return fakeNow; }, progress, std::nullopt};
  }

  game::minesweeperindex& newInfinite(int level = 10) {
    replaceGame(game::minesweeper::newgame(5, 5, level, game::modeInfinite, services()));
    return *game;
  }
  game::minesweeperindex& newClassic(int w, int h, int mines, int wrap = 0) {
    replaceGame(game::minesweeper::newgameclassic(w, h, mines, wrap, services()));
    return *game;
  }
  // As the shell does: the pictures of the old game go with it.
  void replaceGame(std::unique_ptr<game::minesweeperindex> next) {
    renderer->releaseChunkPictures();
    game = std::move(next);
  }

  void renderFrame(game::minesweeperindex& g) { renderer->drawFrame(g, view, pointer, options, progress); }

  // What parts of a frame are drawn with, on the canvas or on another target.
  render::DrawContext& context() { return context(*canvas); }
  render::DrawContext& context(gfx::Graphics& target) {
    context_.emplace(renderer->context(target, options, pointer, progress));
    return *context_;
  }

  const render::Assets& assets() const { return renderer->assets(); }
  const gfx::Image& tileSheet(int sheet) const { return assets().tileSheets[static_cast<std::size_t>(sheet)]; }
  gfx::Image* pictureOf(const game::minesweeper& chunk) {
    render::ChunkPicture* cached = renderer->chunkPictures().find(chunk);
    return cached ? &cached->picture : nullptr;
  }

  // Board-pixel centre of a cell of a classic board.
  static int cellCentre(int cell) { return 16 * cell + 8; }

  settings::Options options;
  render::View view;
  render::Pointer pointer;
  game::Progress* progress = nullptr;
  std::unique_ptr<render::Renderer> renderer;
  gfx::Graphics* canvas = nullptr;
  std::unique_ptr<game::minesweeperindex> game;

 private:
  std::optional<render::DrawContext> context_;
};

}  // namespace render_test
