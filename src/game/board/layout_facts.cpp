#include "game/board/layout_facts.h"

namespace game {
namespace {

std::shared_ptr<const NeighbourTable> neighbourTableFor(const BoardShape& shape) {
  thread_local BoardShape lastShape;
  thread_local std::shared_ptr<const NeighbourTable> last;
  if (!last || shape.width != lastShape.width || shape.height != lastShape.height || shape.wrap != lastShape.wrap) {
    last = std::make_shared<const NeighbourTable>(shape);
    lastShape = shape;
  }
  return last;
}

// The 3 x 3 sums in two passes, along the rows and then down the columns,
// which reads each cell six times instead of through its neighbour list.
std::vector<uint8_t> cluesOf(const MineField& field) {
  const BoardShape& shape = field.shape;
  const auto at = [&](int32_t x, int32_t y) { return static_cast<size_t>(shape.index(x, y)); };
  // The cell `step` away along an axis of `size` cells, or -1 past a plain edge.
  const auto along = [&](int32_t i, int32_t step, int32_t size) {
    const int32_t j = i + step;
    if (j >= 0 && j < size) return j;
    return shape.wrap ? (j + size) % size : -1;
  };
  std::vector<uint8_t> rows(field.mines.size(), 0), clues(field.mines.size(), 0);
  for (int32_t y = 0; y < shape.height; ++y) {
    for (int32_t x = 0; x < shape.width; ++x) {
      int32_t sum = field.mines[at(x, y)];
      for (const int32_t step : {-1, 1}) {
        if (const int32_t nx = along(x, step, shape.width); nx >= 0) sum += field.mines[at(nx, y)];
      }
      rows[at(x, y)] = static_cast<uint8_t>(sum);
    }
  }
  for (int32_t y = 0; y < shape.height; ++y) {
    for (int32_t x = 0; x < shape.width; ++x) {
      int32_t sum = rows[at(x, y)] - field.mines[at(x, y)];
      for (const int32_t step : {-1, 1}) {
        if (const int32_t ny = along(y, step, shape.height); ny >= 0) sum += rows[at(x, ny)];
      }
      clues[at(x, y)] = static_cast<uint8_t>(sum);
    }
  }
  return clues;
}

}  // namespace

LayoutFacts::LayoutFacts(const MineField& field) : neighbours(neighbourTableFor(field.shape)), clues(cluesOf(field)) {}

}  // namespace game
