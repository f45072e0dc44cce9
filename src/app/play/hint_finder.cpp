#include "app/play/hint_finder.h"

#include "app/play/input.h"
#include "game/board/geometry.h"
#include "game/noguess/shown_board.h"

namespace app {

CellArea cellsInView(const render::View& view, int canvasWidth, int canvasHeight) {
  const BoardPoint first = boardPointAt(0, 0, view), last = boardPointAt(canvasWidth - 1, canvasHeight - 1, view);
  const int32_t left = game::floorDiv(first.x, game::cellPixels), top = game::floorDiv(first.y, game::cellPixels);
  return {left, top, game::floorDiv(last.x, game::cellPixels) - left + 1,
          game::floorDiv(last.y, game::cellPixels) - top + 1};
}

game::Hint hintFor(const game::minesweeperindex& game, const CellArea& view, int32_t nearX, int32_t nearY) {
  if (game.gamemode == game::modeClassicWrap) {
    nearX = game::floorMod(nearX, game.totalwidth);
    nearY = game::floorMod(nearY, game.totalheight);
  }
  if (game.classic()) return game::findHint(game::shownClassicBoard(game), game.totalmines, nearX, nearY);
  game::Hint hint = game::findHintInView(game::shownCells(game, view.left, view.top, view.width, view.height),
                                         nearX - view.left, nearY - view.top);
  if (hint.outcome == game::HintOutcome::safeCell) {
    hint.x += view.left;
    hint.y += view.top;
  }
  return hint;
}

}  // namespace app
