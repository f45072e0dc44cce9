#pragma once
// Hint's mark: one cell logic proves safe, marked until the next move, found
// near the cursor in keyboard play, else near the last move, else in the
// middle of the view. The words said when no cell is marked are the shell's.
#include <optional>

#include "app/play/hint_finder.h"
#include "app/play/keyboard_cursor.h"
#include "game/board/minesweeperindex.h"
#include "game/board/move.h"
#include "game/noguess/hint.h"
#include "render/frame_input.h"
#include "render/renderer.h"

namespace app {

class Hints {
 public:
  explicit Hints(render::Renderer& renderer);

  const std::optional<render::CellSpot>& cell() const { return cell_; }
  // Looks for a hint near `cursor` (keyboard play) or the last move; a safe
  // cell is marked, and brought to the middle of the canvas when out of sight.
  game::Hint show(const game::minesweeperindex& game, render::View& view, std::optional<CursorCell> cursor,
                  int canvasWidth, int canvasHeight);
  // A move ends the mark; the next hint looks near it.
  void movePlayed(const game::Move& move);
  // A new game: no mark, no last move.
  void gameStarted();
  // A board laid out in advance: its start cell is marked until the first move.
  void markStart(render::CellSpot cell);

 private:
  void mark(render::CellSpot cell);
  void clear();

  render::Renderer& renderer_;
  std::optional<render::CellSpot> cell_;      // marked until the next move
  std::optional<render::CellSpot> lastMove_;  // where a hint looks first
};

}  // namespace app
