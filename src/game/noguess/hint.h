#pragma once
// "Show me a safe cell": from what the player sees, one covered cell that is
// safe in every mine layout that fits the numbers shown, the one nearest to a
// given cell (the cursor or the last move). Flags are the player's opinion, not
// proof: they are read as covered cells, and a flagged cell that logic proves
// safe may be the answer when no unflagged one is.
#include <cstdint>
#include <vector>

#include "game/board/mine_field.h"

namespace game {

// What the player sees of one cell: the number on an open cell (0..8), or one of these.
inline constexpr int8_t shownCovered = -1;  // covered, or carrying a question mark
inline constexpr int8_t shownFlagged = -2;

struct ShownBoard {
  BoardShape shape;
  std::vector<int8_t> cells;  // row-major, one per cell of `shape`

  int8_t at(int32_t x, int32_t y) const { return cells[static_cast<size_t>(shape.index(x, y))]; }
};

enum class HintOutcome : uint8_t {
  safeCell,     // (x, y) is safe in every layout that fits
  guessNeeded,  // some covered cell may be safe, yet none is certain
  undecided,    // the solver gave up on a part of the board too large to enumerate, and proved nothing elsewhere
  nothingLeft,  // every covered cell holds a mine: nothing is left to open
};

struct Hint {
  HintOutcome outcome = HintOutcome::guessNeeded;
  int32_t x = -1, y = -1;  // the safe cell
  bool flagged = false;    // the safe cell carries a flag the player set wrongly
};

// A classic board holding `mineCount` mines. Before the first reveal (no cell
// open) the mines are not laid yet and the first reveal never meets one, so
// the cell asked about itself is the answer.
Hint findHint(const ShownBoard& board, int32_t mineCount, int32_t nearX, int32_t nearY);

// The part of an infinite board in view: `view` holds its cells, with (0, 0)
// at its top-left corner, and so does the answer. Nothing is known of the
// cells around the view nor of the number of mines, so only the numbers in
// view decide. `view.shape` must not wrap.
Hint findHintInView(const ShownBoard& view, int32_t nearX, int32_t nearY);

}  // namespace game
