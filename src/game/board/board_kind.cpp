/*
 * Builds BoardKind values and the limits around them. classic and endless fill in one of the two
 * shapes of kind. kindOf reads the kind from a game's index, and sets ranked only on classic
 * boards. The remaining functions check or clamp classic sizes against smallestSide, largestSide
 * and mostMines, and compute classic and chunk densities.
 */
#include "game/board/board_kind.h"

#include <algorithm>
#include <cstdlib>

#include "game/board/minesweeperindex.h"

namespace game {

BoardKind BoardKind::classic(int32_t width, int32_t height, int32_t mines, bool wrap, bool noGuess) {
  BoardKind kind;
  kind.width = width;
  kind.height = height;
  kind.mines = mines;
  kind.wrap = wrap;
  kind.noGuess = noGuess;
  return kind;
}

BoardKind BoardKind::endless(int32_t startLevel, bool noGuess) {
  BoardKind kind;
  kind.infinite = true;
  kind.startLevel = startLevel;
  kind.noGuess = noGuess;
  return kind;
}

BoardKind kindOf(const minesweeperindex& game) {
  const bool noGuess = game.noguess != 0;
  // A non-classic game is endless, and its levelorigin becomes the start level.
  if (!game.classic()) return BoardKind::endless(game.levelorigin, noGuess);
  BoardKind kind = BoardKind::classic(game.totalwidth, game.totalheight, game.totalmines,
                                      game.gamemode == modeClassicWrap, noGuess);
  kind.ranked = game.ranked != 0;
  return kind;
}

// Examples: 9 × 9 allows 8 × 8 = 64 mines, while 200 × 200 would allow 39601 and is capped at
// 9999.
int32_t mostMines(int32_t width, int32_t height) { return std::min((width - 1) * (height - 1), mostMinesEver); }

bool validBoard(int32_t width, int32_t height, int32_t mines) {
  const auto side = [](int32_t s) { return s >= smallestSide && s <= largestSide; };
  return side(width) && side(height) && mines >= 0 && mines <= mostMines(width, height);
}

BoardKind limitClassicBoard(int32_t width, int32_t height, int32_t mines, bool wrap) {
  const int32_t limitedWidth = std::clamp(width, smallestSide, largestSide);
  const int32_t limitedHeight = std::clamp(height, smallestSide, largestSide);
  // Mines are clamped after the sides, against the limited size. For example, 3 × 300 with 5000
  // mines becomes 5 × 200 with 4 × 199 = 796; noGuess is left false.
  const int32_t limitedMines = std::clamp(mines, 0, mostMines(limitedWidth, limitedHeight));
  return BoardKind::classic(limitedWidth, limitedHeight, limitedMines, wrap);
}

// Whole percent, truncated: 9 × 9 with 10 mines gives 1000 / 81 = 12.
int32_t classicDensity(int32_t width, int32_t height, int32_t mines) { return mines * 100 / (width * height); }

int32_t chunkLevel(int32_t startLevel, int32_t px, int32_t py) {
  // Summed in 64 bits, so even the absolute value of the smallest int32 fits; only the top end is
  // capped.
  const int64_t level = int64_t{startLevel} + std::llabs(px) + std::llabs(py);
  return level > INT32_MAX ? INT32_MAX : static_cast<int32_t>(level);
}

}  // namespace game
