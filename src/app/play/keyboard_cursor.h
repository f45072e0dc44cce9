#pragma once
// The keyboard cursor: the cell keyboard play acts on, in global cell
// coordinates (as a game::Move aims at one). It stays on a classic board and
// within reach of the screen arithmetic on an infinite one. Whoever must
// follow it (the view, a screen reader's focus, a hint) reads it here or
// listens for its moves.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/board/minesweeperindex.h"

namespace app {

struct CursorCell {
  int32_t x = 0, y = 0;
  friend bool operator==(const CursorCell&, const CursorCell&) = default;
};

class KeyboardCursor {
 public:
  // Told the new cell each time the cursor moves to another one.
  using Listener = std::function<void(CursorCell)>;

  CursorCell cell() const { return cell_; }
  void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }

  // To the cell, or the nearest one the board holds.
  void moveTo(const game::minesweeperindex& game, CursorCell to);
  void moveBy(const game::minesweeperindex& game, int32_t dx, int32_t dy);
  // The middle of a classic board, or of an infinite game's first opening.
  void moveToStart(const game::minesweeperindex& game);

 private:
  CursorCell cell_;
  std::vector<Listener> listeners_;
};

}  // namespace app
