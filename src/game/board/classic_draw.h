#pragma once
// How a classic board draws its mines at the first click: each mine at a
// cell picked from the game's generator, x then y, again while the pick lies
// within one cell of the first click (counted without crossing the edges)
// or holds a mine already. A seed therefore always lays the same mines for
// the same first click, which board IDs and daily boards rely on.
#include <cstdint>

#include "game/board/mine_field.h"
#include "game/board/random.h"

namespace game {

MineField drawClassicMines(const BoardShape& shape, int32_t mines, Random& random, int32_t firstX, int32_t firstY);

}  // namespace game
