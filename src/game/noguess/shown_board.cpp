#include "game/noguess/shown_board.h"

#include "game/board/geometry.h"
#include "game/board/minesweeperindex.h"

namespace game {
namespace {

int8_t shownCell(const minesweeperindex& game, int32_t x, int32_t y) {
  const cell* at = game.cellAt(x, y);
  if (!at) return shownCovered;
  if (at->uncovered) return static_cast<int8_t>(at->minearound);
  return at->marked ? shownFlagged : shownCovered;
}

}  // namespace

ShownBoard shownCells(const minesweeperindex& game, int32_t left, int32_t top, int32_t width, int32_t height) {
  ShownBoard shown{{width, height, false}, std::vector<int8_t>(static_cast<size_t>(width * height))};
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      shown.cells[static_cast<size_t>(shown.shape.index(x, y))] = shownCell(game, left + x, top + y);
    }
  }
  return shown;
}

ShownBoard shownClassicBoard(const minesweeperindex& game) {
  ShownBoard shown = shownCells(game, 0, 0, game.totalwidth, game.totalheight);
  shown.shape.wrap = game.gamemode == modeClassicWrap;
  return shown;
}

}  // namespace game
