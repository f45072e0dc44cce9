#include "app/play/hints.h"

#include "game/board/geometry.h"

namespace app {

Hints::Hints(render::Renderer& renderer) : renderer_(renderer) {}

game::Hint Hints::show(const game::minesweeperindex& game, render::View& view, std::optional<CursorCell> cursor,
                       int canvasWidth, int canvasHeight) {
  const CellArea area = cellsInView(view, canvasWidth, canvasHeight);
  const render::CellSpot near =
      cursor ? render::CellSpot{cursor->x, cursor->y}
             : lastMove_.value_or(render::CellSpot{area.left + area.width / 2, area.top + area.height / 2});
  const game::Hint hint = hintFor(game, area, near.x, near.y);
  if (hint.outcome != game::HintOutcome::safeCell) return hint;
  mark(render::CellSpot{hint.x, hint.y});
  const bool inSight = hint.x > area.left && hint.x < area.left + area.width - 1 && hint.y > area.top &&
                       hint.y < area.top + area.height - 1;
  if (!inSight) {
    view.scrollX = hint.x * game::cellPixels + game::cellPixels / 2 - canvasWidth / 2;
    view.scrollY = hint.y * game::cellPixels + game::cellPixels / 2 - canvasHeight / 2;
  }
  return hint;
}

void Hints::movePlayed(const game::Move& move) {
  clear();
  lastMove_ = render::CellSpot{move.x, move.y};
}

void Hints::gameStarted() {
  clear();
  lastMove_.reset();
}

void Hints::markStart(render::CellSpot cell) {
  mark(cell);
  lastMove_ = cell;
}

void Hints::mark(render::CellSpot cell) {
  cell_ = cell;
  renderer_.setHintCell(cell);
}

void Hints::clear() {
  cell_.reset();
  renderer_.setHintCell(std::nullopt);
}

}  // namespace app
