#pragma once
// A fixed clock and clean services for every model test, so that a clock
// value always gives the same board.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/geometry.h"
#include "game/minesweeperindex.h"
#include "game/services.h"
#include "options/options.h"

namespace game::testing {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = services();
    services().clock = [this] { return now; };
    services().progress = nullptr;
    services().makeChunkImage = nullptr;
    services().refreshChunkImages = nullptr;
    settings::options = settings::Options{};
  }
  void TearDown() override {
    services() = saved_;
    settings::options = settings::Options{};
  }

  uint32_t now = 123456;

 private:
  Services saved_;
};

// Board pixel at the centre of global cell (gx, gy).
inline int32_t pixelOf(int32_t g) { return g * cellPixels + cellPixels / 2; }

// The cell at global coordinates, or none where no chunk exists.
inline cell* cellAt(minesweeperindex& game, int32_t gx, int32_t gy) {
  minesweeper* chunk = game.getgrid(floorDiv(gx, 5), floorDiv(gy, 5));
  return chunk ? &chunk->map[floorMod(gx, 5)][floorMod(gy, 5)] : nullptr;
}

inline int32_t globalX(const cell& c) { return c.parent->px * 5 + c.x; }
inline int32_t globalY(const cell& c) { return c.parent->py * 5 + c.y; }

// A classic board in play with mines exactly where given (the first-reveal
// placement skipped).
inline std::unique_ptr<minesweeperindex> riggedClassic(int32_t w, int32_t h,
                                                       const std::vector<std::pair<int32_t, int32_t>>& mines,
                                                       int32_t wrap = 0) {
  auto game = minesweeper::newgameclassic(w, h, 0, wrap);
  for (auto [x, y] : mines) cellAt(*game, x, y)->mine = 1;
  game->totalmines = static_cast<int32_t>(mines.size());
  game->totalcells -= game->totalmines;
  game->go = 1;
  return game;
}

}  // namespace game::testing
