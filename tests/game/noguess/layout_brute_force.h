#pragma once
// The plain answer to "what do the open numbers prove?": try every mine layout
// of the covered cells and keep those that fit. Small boards only (at most 20
// cells to enumerate).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/board/mine_field.h"

namespace game::testing {

inline int8_t clueOf(const MineField& field, const NeighbourTable& table, int32_t cell) {
  int8_t count = 0;
  for (int32_t n : table.of(cell)) count = static_cast<int8_t>(count + field.mines[static_cast<size_t>(n)]);
  return count;
}

inline MineField randomField(const BoardShape& shape, int32_t mines, std::mt19937& random) {
  MineField field{shape, std::vector<uint8_t>(static_cast<size_t>(shape.cells()), 0)};
  std::vector<int32_t> cells(static_cast<size_t>(shape.cells()));
  for (int32_t i = 0; i < shape.cells(); ++i) cells[static_cast<size_t>(i)] = i;
  std::shuffle(cells.begin(), cells.end(), random);
  for (int32_t i = 0; i < mines; ++i) field.mines[static_cast<size_t>(cells[static_cast<size_t>(i)])] = 1;
  return field;
}

// Which covered cells are mines in every fitting layout, and which in none.
struct Truth {
  std::vector<bool> alwaysMine, neverMine;
  bool anyLayout = false;
};

inline constexpr int32_t anyNumberOfMines = -1;

// clues[cell]: the number on an open cell, -1 on a covered one. With
// `anyNumberOfMines` only the covered cells next to a number are tried: the
// others may hold a mine or not whatever the rest holds.
inline Truth bruteForce(const BoardShape& shape, const NeighbourTable& table, const std::vector<int8_t>& clues,
                        int32_t mineCount) {
  const auto nextToClue = [&](int32_t cell) {
    for (int32_t n : table.of(cell)) {
      if (clues[static_cast<size_t>(n)] >= 0) return true;
    }
    return false;
  };
  std::vector<int32_t> tried;
  std::vector<int32_t> bitOf(static_cast<size_t>(shape.cells()), -1);
  for (int32_t cell = 0; cell < shape.cells(); ++cell) {
    if (clues[static_cast<size_t>(cell)] >= 0) continue;
    if (mineCount == anyNumberOfMines && !nextToClue(cell)) continue;
    bitOf[static_cast<size_t>(cell)] = static_cast<int32_t>(tried.size());
    tried.push_back(cell);
  }
  struct Check {
    uint32_t around;
    int32_t clue;
  };
  std::vector<Check> checks;
  for (int32_t cell = 0; cell < shape.cells(); ++cell) {
    if (clues[static_cast<size_t>(cell)] < 0) continue;
    uint32_t around = 0;
    for (int32_t n : table.of(cell)) {
      if (bitOf[static_cast<size_t>(n)] >= 0) around |= 1u << bitOf[static_cast<size_t>(n)];
    }
    checks.push_back({around, clues[static_cast<size_t>(cell)]});
  }
  uint32_t everMine = 0, everSafe = 0;
  bool anyLayout = false;
  const uint32_t all = (1u << tried.size()) - 1;
  for (uint32_t layout = 0; layout <= all; ++layout) {
    if (mineCount != anyNumberOfMines && std::popcount(layout) != mineCount) continue;
    bool fits = true;
    for (const Check& check : checks) fits = fits && std::popcount(layout & check.around) == check.clue;
    if (!fits) continue;
    anyLayout = true;
    everMine |= layout;
    everSafe |= ~layout & all;
  }
  Truth truth{std::vector<bool>(static_cast<size_t>(shape.cells()), false),
              std::vector<bool>(static_cast<size_t>(shape.cells()), false), anyLayout};
  for (size_t bit = 0; bit < tried.size(); ++bit) {
    truth.alwaysMine[static_cast<size_t>(tried[bit])] = !((everSafe >> bit) & 1);
    truth.neverMine[static_cast<size_t>(tried[bit])] = !((everMine >> bit) & 1);
  }
  return truth;
}

// A board for a table of cases, with the range of mines to draw.
struct SmallBoard {
  BoardShape shape;
  int32_t minMines, maxMines;
};

inline std::string boardName(const ::testing::TestParamInfo<SmallBoard>& board) {
  const BoardShape& shape = board.param.shape;
  return std::to_string(shape.width) + "x" + std::to_string(shape.height) + (shape.wrap ? "wrap" : "");
}

}  // namespace game::testing
