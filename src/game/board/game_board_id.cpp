/*
 * Computes a classic game's board ID and rebuilds a game from one. boardIdOf chooses a seeded ID
 * (the generator's start state and the mine count) when that alone gives the mines. Otherwise it
 * gives a laid-out ID (the layout and a start cell). newGameFromId makes a fresh classic game. For
 * a laid-out ID it stores the layout as presetLayout, which placeminesclassic puts down at the
 * first reveal.
 */
#include "game/board/game_board_id.h"

#include <utility>

#include "game/board/minesweeper.h"
#include "game/noguess/placement.h"

namespace game {
namespace {

// Where a laid-out board is opened: its first reveal, or (a game continued
// from a kept one, whose first reveal is not known) its first safe cell.
std::pair<int32_t, int32_t> startOf(const minesweeperindex& game, const MineField& field) {
  const BoardShape& shape = field.shape;
  // startX is -1 until there is a first reveal, and the bounds check rejects that. A start on a
  // mine is rejected too.
  if (game.startX >= 0 && game.startX < shape.width && game.startY >= 0 && game.startY < shape.height &&
      field.mines[static_cast<size_t>(shape.index(game.startX, game.startY))] == 0) {
    return {game.startX, game.startY};
  }
  for (int32_t cell = 0; cell < shape.cells(); ++cell) {
    // Takes the first safe cell in row order. On a board 9 wide, cell 10 gives (1, 1).
    if (field.mines[static_cast<size_t>(cell)] == 0) return {cell % shape.width, cell / shape.width};
  }
  return {0, 0};
}

}  // namespace

std::optional<BoardId> boardIdOf(const minesweeperindex& game) {
  if (!game.classic()) return std::nullopt;
  const bool noGuess = game.noguess != 0;
  // A preset answers with its own start, even before the first reveal.
  if (game.presetLayout) return laidOutBoardId(*game.presetLayout, game.startX, game.startY, noGuess);
  const BoardShape shape{game.totalwidth, game.totalheight, game.gamemode == modeClassicWrap};
  if (game.go == 0) {
    if (noGuess) return std::nullopt;
    // Before the first reveal, a plain board will draw from startRandomState, so the seed is
    // enough.
    return seededBoardId(shape, game.totalmines, game.startRandomState);
  }
  if (game.seededDraw) return seededBoardId(shape, game.totalmines, game.startRandomState);
  // The mines came from a no-guess placement or a search that failed, so they are read off the
  // board.
  const MineField field = mineLayoutOf(game);
  const auto [x, y] = startOf(game, field);
  return laidOutBoardId(field, x, y, noGuess);
}

std::unique_ptr<minesweeperindex> newGameFromId(const BoardId& id, BoardOrigin origin, Services services) {
  // newgameclassic then seeds with this value, so startRandomState comes out as the ID's seed.
  if (id.seed) services.fixedSeed = id.seed;
  auto game = minesweeper::newgameclassic(id.shape.width, id.shape.height, id.mines, id.shape.wrap ? 1 : 0,
                                          std::move(services));
  game->boardOrigin = origin;
  if (!id.seeded()) {
    game->presetLayout = MineField{id.shape, id.layout};
    game->startX = id.startX;
    game->startY = id.startY;
    game->noguess = id.noGuess ? 1 : 0;
  }
  return game;
}

}  // namespace game
