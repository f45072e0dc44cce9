#include "app/play/keyboard_play.h"

#include <utility>

#include "app/play/view.h"
#include "game/board/geometry.h"

namespace app {
namespace {

// A held cursor key moves again after this, then every repeatMs, about as a
// desktop repeats a held key.
constexpr uint32_t repeatDelayMs = 400, repeatMs = 60;
constexpr int32_t ctrlJump = 5;

std::optional<CursorCell> cursorStep(Command command) {
  switch (command) {
    case Command::CursorLeft: return CursorCell{-1, 0};
    case Command::CursorUp: return CursorCell{0, -1};
    case Command::CursorRight: return CursorCell{1, 0};
    case Command::CursorDown: return CursorCell{0, 1};
    default: return std::nullopt;
  }
}

// Opening an uncovered number chords it; the game chords only a satisfied one.
game::Move keyMove(Command command, const game::minesweeperindex& game, CursorCell at, uint32_t time) {
  game::Action action = command == Command::Flag ? game::Action::Mark : game::Action::Reveal;
  if (action == game::Action::Reveal) {
    const game::cell* target = game.cellAt(at.x, at.y);
    if (target && target->uncovered) action = game::Action::Chord;
  }
  return game::Move{action, at.x, at.y, time, game::MoveSource::Keyboard};
}

}  // namespace

KeyboardPlay::KeyboardPlay(std::function<uint32_t()> wallClock) : wallClock_(std::move(wallClock)) {}

void KeyboardPlay::setOn(bool on) {
  on_ = on;
  repeatKey_ = 0;
  following_ = on;
}

void KeyboardPlay::gameStarted(const game::minesweeperindex& game) {
  cursor_.moveToStart(game);
  following_ = false;
}

void KeyboardPlay::stop() {
  following_ = false;
  repeatKey_ = 0;
}

void KeyboardPlay::addKeyMove(PassMoves& moves, int key, KeyMeaning meaning, const game::minesweeperindex& game,
                              BoardPoint pointer, uint32_t time) {
  if (moves.count > 0) cursor_.moveTo(game, {moves.moves[0].x, moves.moves[0].y});
  if (key == 0 || moves.count >= moves.moves.size()) return;
  if (const std::optional<CursorCell> step = cursorStep(meaning.command)) {
    if (!on_) return;
    const int32_t by = meaning.jump ? ctrlJump : 1;
    moveCursor(game, {step->x * by, step->y * by}, key & ~gui::hotKeyCtrl);
    return;
  }
  if (meaning.command != Command::Open && meaning.command != Command::Flag) return;
  const CursorCell at = on_ ? cursor_.cell()
                            : CursorCell{game::floorDiv(pointer.x, game::cellPixels),
                                         game::floorDiv(pointer.y, game::cellPixels)};
  moves.moves[moves.count++] = keyMove(meaning.command, game, at, time);
}

void KeyboardPlay::moveCursor(const game::minesweeperindex& game, CursorCell step, int repeatKey) {
  cursor_.moveBy(game, step.x, step.y);
  following_ = true;
  repeatKey_ = repeatKey;
  repeatStep_ = step;
  nextRepeat_ = wallClock_() + repeatDelayMs;
}

void KeyboardPlay::repeatHeldKey(const InputState& input, const game::minesweeperindex& game) {
  if (repeatKey_ == 0) return;
  if (!on_ || !input.keyHeld(repeatKey_)) {
    repeatKey_ = 0;
    return;
  }
  const uint32_t now = wallClock_();
  // Unsigned difference: the 32-bit clock may wrap.
  if (static_cast<int32_t>(now - nextRepeat_) < 0) return;
  cursor_.moveBy(game, repeatStep_.x, repeatStep_.y);
  following_ = true;
  nextRepeat_ = now + repeatMs;
}

void KeyboardPlay::followWithView(render::View& view, const InputState& input, const settings::Options& options,
                                  int canvasWidth, int canvasHeight, double elapsedMs) {
  if (!on_ || scrollKeyHeld(input, options, false)) following_ = false;
  if (!following_) return;
  following_ = followCursor(view, cursor_.cell(), canvasWidth, canvasHeight, elapsedMs);
}

}  // namespace app
