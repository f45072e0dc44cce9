#pragma once
// The board as the no-guess solver and generator see it: a flat grid of cells
// (row-major), a mine flag per cell and a table of each cell's neighbours,
// which crosses the edges on a wrap-around board.
#include <cstdint>
#include <span>
#include <vector>

namespace game {

struct BoardShape {
  int32_t width = 0, height = 0;
  bool wrap = false;

  int32_t cells() const { return width * height; }
  int32_t index(int32_t x, int32_t y) const { return y * width + x; }
};

struct MineField {
  BoardShape shape;
  std::vector<uint8_t> mines;  // one per cell, 1 = mine

  int32_t mineCount() const;
};

// Up to eight neighbours per cell. A wrap-around board must be at least 3 cells
// wide and high, so that no cell meets the same neighbour twice.
class NeighbourTable {
 public:
  explicit NeighbourTable(const BoardShape& shape);

  std::span<const int32_t> of(int32_t cell) const {
    return {list_.data() + static_cast<size_t>(cell) * 8, count_[static_cast<size_t>(cell)]};
  }

 private:
  std::vector<int32_t> list_;
  std::vector<uint8_t> count_;
};

// How far apart two columns (or rows) lie, across the edge when the board wraps.
int32_t axisDistance(int32_t a, int32_t b, int32_t size, bool wrap);

// Whether a cell lies in the 3 x 3 square around the first click, which holds
// no mine. On a wrap-around board the square reaches across the edges, so the
// first click always opens.
bool inFirstSquare(const BoardShape& shape, int32_t cell, int32_t firstX, int32_t firstY);

}  // namespace game
