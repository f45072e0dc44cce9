#include "game/noguess/placement.h"

#include "game/board/minesweeperindex.h"

namespace game {
namespace {

BoardShape shapeOf(const minesweeperindex& game) {
  return {game.totalwidth, game.totalheight, game.gamemode == modeClassicWrap};
}

}  // namespace

NoGuessRequest noGuessRequestFor(const minesweeperindex& game, int32_t gx, int32_t gy, uint64_t seed) {
  NoGuessRequest request;
  request.shape = shapeOf(game);
  request.mines = game.totalmines;
  request.firstX = gx;
  request.firstY = gy;
  request.seed = seed;
  return request;
}

bool placeNoGuess(minesweeperindex& game, int32_t gx, int32_t gy) {
  // One draw of the game's own generator, so a clock reading still decides the board.
  const auto seed = static_cast<uint64_t>(game.random.between(1, 0x7ffffffe));
  NoGuessRequest request = noGuessRequestFor(game, gx, gy, seed);
  request.clock = game.services.clock;
  request.progress = [&game](double fraction) { game.progressStep(fraction); };
  game.progressStatus("Generating new level...");
  const std::optional<MineField> layout = generateNoGuess(request);
  game.progressHide();
  if (!layout) {
    game.noguess = 0;
    game.noGuessNotFound = true;
    return false;
  }
  applyMineLayout(game, *layout);
  return true;
}

MineField mineLayoutOf(const minesweeperindex& game) {
  MineField layout{shapeOf(game), std::vector<uint8_t>(static_cast<size_t>(game.totalwidth * game.totalheight), 0)};
  for (int32_t y = 0; y < game.totalheight; ++y) {
    for (int32_t x = 0; x < game.totalwidth; ++x)
      layout.mines[static_cast<size_t>(layout.shape.index(x, y))] = game.cellAt(x, y)->mine != 0;
  }
  return layout;
}

void applyMineLayout(minesweeperindex& game, const MineField& layout) {
  for (int32_t y = 0; y < layout.shape.height; ++y) {
    for (int32_t x = 0; x < layout.shape.width; ++x) {
      if (!layout.mines[static_cast<size_t>(layout.shape.index(x, y))]) continue;
      game.cellAt(x, y)->mine = 1;
      --game.totalcells;
    }
  }
  game.go = 1;
  game.starttime = game.millisecs();
}

}  // namespace game
