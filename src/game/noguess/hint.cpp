#include "game/noguess/hint.h"

#include <algorithm>
#include <tuple>

#include "game/noguess/solver.h"

namespace game {
namespace {

// A hint answers a key press, so it may search far longer than the generator,
// which tries thousands of layouts; beyond this a part stays undecided.
constexpr int64_t hintStepCap = 200000;

// The solver's clues: flags count for nothing.
std::vector<int8_t> cluesOf(const ShownBoard& board) {
  std::vector<int8_t> clues(board.cells);
  for (int8_t& clue : clues) clue = std::max(clue, shownCovered);
  return clues;
}

bool anyOpen(const ShownBoard& board) {
  return std::any_of(board.cells.begin(), board.cells.end(), [](int8_t shown) { return shown >= 0; });
}

// The nearest covered cell proven safe, unflagged ones first; ties go to the
// first in reading order, so the same position always gives the same hint.
Hint choose(const ShownBoard& board, const std::vector<Knowledge>& known, bool capped, int32_t nearX,
            int32_t nearY) {
  const BoardShape& shape = board.shape;
  if (shape.cells() <= 0) return {HintOutcome::nothingLeft};
  nearX = std::clamp(nearX, 0, shape.width - 1);
  nearY = std::clamp(nearY, 0, shape.height - 1);
  Hint hint;
  std::tuple<bool, int64_t> best{true, INT64_MAX};
  bool undecidedLeft = false;
  for (int32_t y = 0; y < shape.height; ++y) {
    for (int32_t x = 0; x < shape.width; ++x) {
      const auto cell = static_cast<size_t>(shape.index(x, y));
      if (board.cells[cell] >= 0) continue;
      if (known[cell] == Knowledge::unknown) undecidedLeft = true;
      if (known[cell] != Knowledge::safe) continue;
      const int64_t dx = axisDistance(x, nearX, shape.width, shape.wrap);
      const int64_t dy = axisDistance(y, nearY, shape.height, shape.wrap);
      const std::tuple<bool, int64_t> rank{board.cells[cell] == shownFlagged, dx * dx + dy * dy};
      if (rank >= best) continue;
      best = rank;
      hint = {HintOutcome::safeCell, x, y, std::get<0>(rank)};
    }
  }
  if (hint.outcome == HintOutcome::safeCell) return hint;
  if (!undecidedLeft) return {HintOutcome::nothingLeft};
  return {capped ? HintOutcome::undecided : HintOutcome::guessNeeded};
}

}  // namespace

Hint findHint(const ShownBoard& board, int32_t mineCount, int32_t nearX, int32_t nearY) {
  if (!anyOpen(board)) {
    const std::vector<Knowledge> everySafe(board.cells.size(), Knowledge::safe);
    return choose(board, everySafe, false, nearX, nearY);
  }
  NoGuessSolver solver(board.shape, hintStepCap);
  const std::vector<Knowledge> known = solver.deduce(cluesOf(board), mineCount);
  return choose(board, known, solver.capped(), nearX, nearY);
}

Hint findHintInView(const ShownBoard& view, int32_t nearX, int32_t nearY) {
  // A ring of covered cells stands for the unknown world around the view, so
  // that numbers on its edge count mines beyond it too.
  const BoardShape& inner = view.shape;
  const BoardShape ringed{inner.width + 2, inner.height + 2, false};
  std::vector<int8_t> clues(static_cast<size_t>(ringed.cells()), shownCovered);
  for (int32_t y = 0; y < inner.height; ++y) {
    for (int32_t x = 0; x < inner.width; ++x) {
      clues[static_cast<size_t>(ringed.index(x + 1, y + 1))] = std::max(view.at(x, y), shownCovered);
    }
  }
  NoGuessSolver solver(ringed, hintStepCap);
  const std::vector<Knowledge> ringedKnown = solver.deduce(clues, NoGuessSolver::anyMineCount);
  std::vector<Knowledge> known(view.cells.size());
  for (int32_t y = 0; y < inner.height; ++y) {
    for (int32_t x = 0; x < inner.width; ++x) {
      known[static_cast<size_t>(inner.index(x, y))] = ringedKnown[static_cast<size_t>(ringed.index(x + 1, y + 1))];
    }
  }
  return choose(view, known, solver.capped(), nearX, nearY);
}

}  // namespace game
