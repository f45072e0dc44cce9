/*
 * Builds the neighbour table and measures distances between cells. Each cell gets a fixed block of
 * eight entries and a count, so of() returns a span without any search. A wrap-around board folds
 * coordinates with a modulo, and any other board drops neighbours that fall off the board.
 */
#include "game/board/mine_field.h"

#include <algorithm>
#include <cstdlib>

namespace game {

int32_t MineField::mineCount() const { return static_cast<int32_t>(std::count(mines.begin(), mines.end(), 1)); }

NeighbourTable::NeighbourTable(const BoardShape& shape)
    : list_(static_cast<size_t>(shape.cells()) * 8), count_(static_cast<size_t>(shape.cells())) {
  for (int32_t y = 0; y < shape.height; ++y) {
    for (int32_t x = 0; x < shape.width; ++x) {
      const int32_t cell = shape.index(x, y);
      uint8_t count = 0;
      for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
          if (dx == 0 && dy == 0) continue;
          int32_t nx = x + dx, ny = y + dy;
          if (shape.wrap) {
            // The size is added first because nx can be -1. With width 5, -1 becomes 4.
            nx = (nx + shape.width) % shape.width;
            ny = (ny + shape.height) % shape.height;
          } else if (nx < 0 || nx >= shape.width || ny < 0 || ny >= shape.height) {
            continue;
          }
          // Neighbours are listed row by row from the top, each row from left to right.
          list_[static_cast<size_t>(cell) * 8 + count++] = shape.index(nx, ny);
        }
      }
      count_[static_cast<size_t>(cell)] = count;
    }
  }
}

int32_t axisDistance(int32_t a, int32_t b, int32_t size, bool wrap) {
  const int32_t d = std::abs(a - b);
  // For size 10 and columns 0 and 9, d is 9, and wrapping gives 1.
  return wrap ? std::min(d, size - d) : d;
}

bool inFirstSquare(const BoardShape& shape, int32_t cell, int32_t firstX, int32_t firstY) {
  const int32_t x = cell % shape.width, y = cell / shape.width;
  return axisDistance(x, firstX, shape.width, shape.wrap) <= 1 && axisDistance(y, firstY, shape.height, shape.wrap) <= 1;
}

}  // namespace game
