#pragma once
// Mine layouts for the tests of 3BV, figures and kept games: drawn by hand or
// from a fixed seed.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/board/mine_field.h"

namespace game::testing {

// '*' is a mine, anything else a safe cell; every row equally long.
inline MineField fieldOf(const std::vector<std::string>& rows, bool wrap = false) {
  MineField field{{static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()), wrap}, {}};
  for (const std::string& row : rows) {
    for (const char c : row) field.mines.push_back(c == '*' ? 1 : 0);
  }
  return field;
}

inline MineField randomLayout(int32_t width, int32_t height, int32_t mines, bool wrap, uint32_t seed) {
  MineField field{{width, height, wrap}, std::vector<uint8_t>(static_cast<size_t>(width * height), 0)};
  std::mt19937 random(seed);
  for (int32_t placed = 0; placed < mines;) {
    uint8_t& cell = field.mines[random() % field.mines.size()];
    if (cell == 0) cell = 1, ++placed;
  }
  return field;
}

}  // namespace game::testing
