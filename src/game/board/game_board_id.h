#pragma once
// The ID of the board a classic game is played on (board_id.h): the seed
// when its mines were drawn from one, else the layout itself.
#include <memory>
#include <optional>

#include "game/board/board_id.h"
#include "game/board/minesweeperindex.h"

namespace game {

// None for an infinite game, and for a no-guess board before its first
// reveal, whose mines are not known yet.
std::optional<BoardId> boardIdOf(const minesweeperindex& game);

// A new game on exactly that board: a seeded one draws its mines from the
// seed at the first reveal, a laid-out one puts its layout down there.
std::unique_ptr<minesweeperindex> newGameFromId(const BoardId& id, BoardOrigin origin, Services services);

}  // namespace game
