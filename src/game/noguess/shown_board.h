#pragma once
// What the player sees of a game under way, as the hint reads it: the number
// on each open cell, the flags, and every other cell covered (a question mark
// is a covered cell).
#include <cstdint>

#include "game/noguess/hint.h"

namespace game {

struct minesweeperindex;

// The whole board of a classic game, wrapping when the game does.
ShownBoard shownClassicBoard(const minesweeperindex& game);

// The cells from (left, top), `width` x `height` of them, in the game's cell
// coordinates; on an infinite board the cells of chunks not made yet are covered.
ShownBoard shownCells(const minesweeperindex& game, int32_t left, int32_t top, int32_t width, int32_t height);

}  // namespace game
