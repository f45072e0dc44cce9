// The Hint command: one cell logic proves safe, marked until the next move.
// Hint looks near the cursor in keyboard play, else near the last move.
#include "app/shell/game_app.h"
#include "app/play/hint_finder.h"
#include "game/board/geometry.h"

namespace app {

const char* const guessNeededText = "No cell is certain: a guess is needed here.";
const char* const hintUndecidedText =
    "No cell could be proved safe: this part of the board is too open to work out in time.";
const char* const nothingLeftText = "Every covered cell in view holds a mine.";
const char* const wrongFlagText = "The marked cell is safe: its flag is wrong.";

void GameApp::showHint() {
  const game::minesweeperindex& game = session_.game();
  if (paused_ || game.gameover != 0) return;
  const int width = gui_.clientWidth(boardCanvas_), height = gui_.clientHeight(boardCanvas_);
  const CellArea view = cellsInView(view_, width, height);
  const render::CellSpot near = hintNear(view);
  const game::Hint hint = hintFor(game, view, near.x, near.y);
  switch (hint.outcome) {
    case game::HintOutcome::safeCell:
      session_.noteHintShown();
      markHint(render::CellSpot{hint.x, hint.y}, view, width, height);
      if (hint.flagged) tell(wrongFlagText);
      break;
    case game::HintOutcome::guessNeeded:
      session_.noteHintShown();
      tell(guessNeededText);
      break;
    case game::HintOutcome::undecided: tell(hintUndecidedText); break;
    case game::HintOutcome::nothingLeft: tell(nothingLeftText); break;
  }
}

// The cursor in keyboard play, else the last move, else the middle of the view.
render::CellSpot GameApp::hintNear(const CellArea& view) const {
  if (keyboardPlay_) return {cursor_.cell().x, cursor_.cell().y};
  return lastMoveCell_.value_or(render::CellSpot{view.left + view.width / 2, view.top + view.height / 2});
}

// A cell out of sight is brought to the middle of the canvas.
void GameApp::markHint(render::CellSpot cell, const CellArea& view, int width, int height) {
  hintCell_ = cell;
  renderer_.setHintCell(cell);
  stillFor_ = 0;
  const bool inSight = cell.x > view.left && cell.x < view.left + view.width - 1 && cell.y > view.top &&
                       cell.y < view.top + view.height - 1;
  if (inSight) return;
  view_.scrollX = cell.x * game::cellPixels + game::cellPixels / 2 - width / 2;
  view_.scrollY = cell.y * game::cellPixels + game::cellPixels / 2 - height / 2;
}

void GameApp::clearHint() {
  hintCell_.reset();
  renderer_.setHintCell(std::nullopt);
}

}  // namespace app
