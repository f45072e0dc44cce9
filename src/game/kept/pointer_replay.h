#pragma once
// What the replay formats that keep only the pointer (EVF, RAWVF) leave to
// their reader: the moves its buttons made, the result those moves reach,
// and a clock that starts at the first reveal.
#include "game/kept/game_record.h"
#include "game/kept/rmv_buttons.h"

namespace game {

// Adds the moves the pointer's buttons make, by `rules`, after the moves the
// game has (its preflags), and sets the result they reach on the board:
// won when every safe cell is open, lost on a mine, else left.
void addPointerMoves(GameRecord& game, rmv::ButtonRules rules);

// Counts every time from the first reveal, which starts a classic clock: a
// format whose clock starts at the first press keeps what came before at 0.
void startAtFirstReveal(GameRecord& game);

}  // namespace game
