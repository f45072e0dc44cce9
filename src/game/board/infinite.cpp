/*
 * Starts an infinite game. It seeds the generator, records the start state, registers the origin
 * chunk in the game, and then fills that chunk at the starting density. Because the chunk is made
 * with start = 1, it opens its cell (1, 1).
 */
#include "game/board/minesweeperindex.h"

namespace game {

std::unique_ptr<minesweeperindex> minesweeper::newgame(int32_t width, int32_t height, int32_t startlevel,
                                                       int32_t gamemode, Services services) {
  auto game = std::make_unique<minesweeperindex>();
  auto owned = std::make_unique<minesweeper>();
  minesweeper* origin = owned.get();
  origin->index = game.get();
  game->services = std::move(services);
  game->random.seed(game->startSeed());
  game->startRandomState = game->random.state();
  // adopt files the chunk under its px and py, which are still at their default (0, 0). That
  // matches what origin->init sets next, and go and starttime are already set before the reveal.
  game->init(owned.release(), width, height, startlevel, gamemode);
  // The starting chunk reveals its cell (1, 1); that opening earns nothing.
  origin->init(width, height, startlevel, game.get(), 0, 0, 1);
  game->score = 0;
  game->uncoveredlevel = startlevel;
  return game;
}

}  // namespace game
