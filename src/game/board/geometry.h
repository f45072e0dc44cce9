#pragma once
// Board geometry: a cell is 16 x 16 board pixels; chunks are 5 x 5 cells.
// Pixels map to cells and cells to chunks by division rounding toward minus
// infinity, so pixel -1 lies in cell -1 and cell -1 in chunk -1.
#include <cstdint>

namespace game {

inline constexpr int32_t cellPixels = 16;

constexpr int32_t floorDiv(int32_t a, int32_t b) {
  const int32_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The remainder that goes with floorDiv: 0 <= result < b for b > 0.
constexpr int32_t floorMod(int32_t a, int32_t b) {
  const int32_t r = a % b;
  return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}

}  // namespace game
