/*
 * Turns a mine layout into per-cell clues. boxSums adds each 3 x 3 neighbourhood in two
 * one-dimensional passes. LayoutFacts subtracts the cell's own mine and takes its neighbour table
 * from a per-thread cache of the last shape.
 */
#include "game/board/layout_facts.h"

namespace game {
namespace {

std::shared_ptr<const NeighbourTable> neighbourTableFor(const BoardShape& shape) {
  // Each thread keeps its own cache. The shared_ptr keeps a replaced table alive for anyone still
  // holding it.
  thread_local BoardShape lastShape;
  thread_local std::shared_ptr<const NeighbourTable> last;
  if (!last || shape.width != lastShape.width || shape.height != lastShape.height || shape.wrap != lastShape.wrap) {
    last = std::make_shared<const NeighbourTable>(shape);
    lastShape = shape;
  }
  return last;
}

}  // namespace

// Two passes, along the rows and then down the columns; the inner loops take
// no branch on what they read, so the compiler may vectorise them.
std::vector<uint8_t> boxSums(const BoardShape& shape, std::span<const uint8_t> values) {
  const auto width = static_cast<size_t>(shape.width), height = static_cast<size_t>(shape.height);
  std::vector<uint8_t> rows(values.size(), 0), sums(values.size(), 0);
  for (size_t y = 0; y < height; ++y) {
    const uint8_t* in = values.data() + y * width;
    uint8_t* out = rows.data() + y * width;
    // Only the interior columns are done here; the two end columns are done below.
    for (size_t x = 1; x + 1 < width; ++x) out[x] = static_cast<uint8_t>(in[x - 1] + in[x] + in[x + 1]);
    const uint8_t second = width > 1 ? in[1] : 0, beforeLast = width > 1 ? in[width - 2] : 0;
    // A wrap-around row 1 0 0 0 1 gives out[0] = 1 + 0 + 1 = 2.
    out[0] = static_cast<uint8_t>(in[0] + second + (shape.wrap ? in[width - 1] : 0));
    out[width - 1] = static_cast<uint8_t>(in[width - 1] + beforeLast + (shape.wrap ? in[0] : 0));
    // With a single column, the two lines above can count in[0] more than once, so its own value
    // is written back.
    if (width == 1) out[0] = in[0];
  }
  // Off a board that does not wrap, a row of zeros stands in, so the column pass needs no branch.
  const std::vector<uint8_t> none(width, 0);
  // The row `step` away, across the edge on a wrap-around board, else none.
  const auto rowAt = [&](size_t y, int step) -> const uint8_t* {
    const auto j = static_cast<int64_t>(y) + step;
    if (j >= 0 && j < static_cast<int64_t>(height)) return rows.data() + static_cast<size_t>(j) * width;
    if (!shape.wrap) return none.data();
    // When wrapping, the row above row 0 is the last row, and the row below the last row is row 0.
    return rows.data() + (j < 0 ? height - 1 : 0) * width;
  };
  for (size_t y = 0; y < height; ++y) {
    const uint8_t *above = rowAt(y, -1), *here = rows.data() + y * width, *below = rowAt(y, 1);
    uint8_t* out = sums.data() + y * width;
    for (size_t x = 0; x < width; ++x) out[x] = static_cast<uint8_t>(above[x] + here[x] + below[x]);
  }
  return sums;
}

LayoutFacts::LayoutFacts(const MineField& field)
    : neighbours(neighbourTableFor(field.shape)), clues(boxSums(field.shape, field.mines)) {
  // The box sum counts the cell itself. A mine with two mines around it sums to 3, and its clue is
  // 2.
  for (size_t cell = 0; cell < clues.size(); ++cell) clues[cell] = static_cast<uint8_t>(clues[cell] - field.mines[cell]);
}

}  // namespace game
