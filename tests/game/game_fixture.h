#pragma once
// A fixed clock for every model test, so that a clock value always gives the
// same board, and a progress reporter that shows nothing until a test gives
// it a display.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/board/geometry.h"
#include "game/board/minesweeperindex.h"
#include "game/board/services.h"

namespace game::testing {

// The cell at global coordinates, or none where no chunk exists.
inline cell* cellAt(minesweeperindex& game, int32_t gx, int32_t gy) {
  minesweeper* chunk = game.getgrid(floorDiv(gx, 5), floorDiv(gy, 5));
  return chunk ? &chunk->map[floorMod(gx, 5)][floorMod(gy, 5)] : nullptr;
}

// The please-wait window as a list of what it was told.
class RecordingDisplay : public ProgressDisplay {
 public:
  void setStatus(const char* text) override { statuses.emplace_back(text); }
  void show(double fraction) override { shown.push_back(fraction); }
  void hide() override { ++hides; }

  std::vector<std::string> statuses;
  std::vector<double> shown;
  int hides = 0;
};

class GameTest : public ::testing::Test {
 protected:
  // What every game of the test is started with.
  Services services() {
    return {[this] { return clock(); }, &progress, std::nullopt};
  }

  // A classic board in play with mines exactly where given (the first-reveal
  // placement skipped).
  std::unique_ptr<minesweeperindex> riggedClassic(int32_t w, int32_t h,
                                                  const std::vector<std::pair<int32_t, int32_t>>& mines,
                                                  int32_t wrap = 0) {
    auto game = minesweeper::newgameclassic(w, h, 0, wrap, services());
    for (auto [x, y] : mines) cellAt(*game, x, y)->mine = 1;
    game->totalmines = static_cast<int32_t>(mines.size());
    game->totalcells -= game->totalmines;
    game->go = 1;
    return game;
  }

  uint32_t now = 123456;
  Clock clock = [this] { return now; };
  Progress progress{[this] { return clock(); }};
};

// Board pixel at the centre of global cell (gx, gy).
inline int32_t pixelOf(int32_t g) { return g * cellPixels + cellPixels / 2; }

inline int32_t globalX(const cell& c) { return c.parent->px * 5 + c.x; }
inline int32_t globalY(const cell& c) { return c.parent->py * 5 + c.y; }

}  // namespace game::testing
