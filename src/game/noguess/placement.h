#pragma once
// Puts a no-guess layout into a classic game at its first reveal, in place of
// the plain placement.
#include <cstdint>

#include "game/board/mine_field.h"
#include "game/noguess/generator.h"

namespace game {

struct minesweeperindex;

// Places a no-guess layout around the first cell (gx, gy), searching for at
// most two seconds of the game's clock with the please-wait window's progress.
// When none is found, nothing is placed, the game's noguess is cleared and
// noGuessNotFound set: the caller places the mines as usual.
bool placeNoGuess(minesweeperindex& game, int32_t gx, int32_t gy);

// The generator's request for this game's board and first cell (gx, gy).
NoGuessRequest noGuessRequestFor(const minesweeperindex& game, int32_t gx, int32_t gy, uint64_t seed);

// The game's board and mines as the solver reads them: the inverse of
// applyMineLayout, so any classic game can be checked by the solver.
MineField mineLayoutOf(const minesweeperindex& game);

// Sets the layout's mines, takes them off the covered safe cells and starts
// play, as `placeminesclassic` does. The layout must have the game's shape.
void applyMineLayout(minesweeperindex& game, const MineField& layout);

}  // namespace game
