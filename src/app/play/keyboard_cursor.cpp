#include "app/play/keyboard_cursor.h"

#include <algorithm>

namespace app {
namespace {

// Far beyond any board a player explores, and 16-pixel cells of it still
// fit the screen arithmetic's int.
constexpr int32_t infiniteReach = 1 << 24;

int32_t within(int64_t value, int32_t low, int32_t high) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, low, high));
}

}  // namespace

void KeyboardCursor::moveTo(const game::minesweeperindex& game, CursorCell to) {
  CursorCell next;
  if (game.classic()) {
    next = {within(to.x, 0, std::max(game.totalwidth - 1, 0)), within(to.y, 0, std::max(game.totalheight - 1, 0))};
  } else {
    next = {within(to.x, -infiniteReach, infiniteReach), within(to.y, -infiniteReach, infiniteReach)};
  }
  if (next == cell_) return;
  cell_ = next;
  for (const Listener& listener : listeners_) listener(cell_);
}

void KeyboardCursor::moveBy(const game::minesweeperindex& game, int32_t dx, int32_t dy) {
  moveTo(game, {within(int64_t{cell_.x} + dx, INT32_MIN, INT32_MAX), within(int64_t{cell_.y} + dy, INT32_MIN, INT32_MAX)});
}

void KeyboardCursor::moveToStart(const game::minesweeperindex& game) {
  if (game.classic())
    moveTo(game, {game.totalwidth / 2, game.totalheight / 2});
  else
    moveTo(game, {game.width / 2, game.height / 2});
}

}  // namespace app
