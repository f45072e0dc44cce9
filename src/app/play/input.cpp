#include "app/play/input.h"

#include <cmath>
#include <limits>

#include "game/board/geometry.h"
#include "platform/gui/gui.h"

namespace app {
namespace {

bool validKey(int keyCode) { return keyCode >= 0 && keyCode < 256; }

void setKey(InputState& input, int keyCode, int32_t held) {
  if (validKey(keyCode)) input.keyStates[static_cast<std::size_t>(keyCode)] = held;
}

void pressButton(InputState& input, int button) {
  render::Pointer& pointer = input.pointer;
  switch (button) {
    case gui::ButtonLeft: pointer.leftDown = 1; break;
    case gui::ButtonRight:
      pointer.rightDown = 1;
      input.rightPressed = 1;
      break;
    case gui::ButtonMiddle: pointer.middleDown = 1; break;
    default: break;
  }
}

void releaseButton(InputState& input, int button) {
  render::Pointer& pointer = input.pointer;
  switch (button) {
    case gui::ButtonLeft:
      pointer.leftDown = 0;
      input.leftReleased = 1;
      break;
    case gui::ButtonRight:
      pointer.rightDown = 0;
      input.rightReleased = 1;
      break;
    case gui::ButtonMiddle:
      pointer.middleDown = 0;
      input.middleReleased = 1;
      break;
    default: break;
  }
}

// The view is unbounded, so a sum far outside the board must not overflow the conversion.
int32_t truncateToInt32(double value) {
  constexpr double lowest = std::numeric_limits<int32_t>::min();
  constexpr double highest = std::numeric_limits<int32_t>::max();
  if (std::isnan(value)) return 0;
  if (value <= lowest) return std::numeric_limits<int32_t>::min();
  if (value >= highest) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

}  // namespace

bool InputState::keyHeld(int keyCode) const {
  return validKey(keyCode) && keyStates[static_cast<std::size_t>(keyCode)] != 0;
}

void recordEvent(InputState& input, const gui::Event& event) {
  switch (event.id) {
    case gui::MouseMove:
      input.pointer.mouseX = event.x;
      input.pointer.mouseY = event.y;
      break;
    case gui::MouseDown: pressButton(input, event.data); break;
    case gui::MouseUp: releaseButton(input, event.data); break;
    case gui::EventId::KeyDown:
      setKey(input, event.data, 1);
      input.keyPressed = (event.mods & gui::ModCtrl) ? gui::withCtrl(event.data) : event.data;
      break;
    case gui::EventId::KeyUp: setKey(input, event.data, 0); break;
    default: break;
  }
}

void clearKeyStates(InputState& input) { input.keyStates.fill(0); }

void clearOnePassFlags(InputState& input) {
  input.leftReleased = 0;
  input.rightPressed = 0;
  input.rightReleased = 0;
  input.middleReleased = 0;
  input.keyPressed = 0;
}

BoardPoint boardPointAt(int32_t canvasX, int32_t canvasY, const render::View& view) {
  return {truncateToInt32(canvasX + view.scrollX), truncateToInt32(canvasY + view.scrollY)};
}

std::optional<game::PointerEvent> pointerEventOf(const gui::Event& event) {
  using game::PointerEvent;
  const bool down = event.id == gui::MouseDown;
  if (event.id == gui::MouseMove) return PointerEvent::Move;
  if (!down && event.id != gui::MouseUp) return std::nullopt;
  switch (event.data) {
    case gui::ButtonLeft: return down ? PointerEvent::LeftDown : PointerEvent::LeftUp;
    case gui::ButtonRight: return down ? PointerEvent::RightDown : PointerEvent::RightUp;
    case gui::ButtonMiddle: return down ? PointerEvent::MiddleDown : PointerEvent::MiddleUp;
    default: return std::nullopt;
  }
}

BoardPoint boardPointUnderMouse(const InputState& input, const render::View& view) {
  return boardPointAt(input.pointer.mouseX, input.pointer.mouseY, view);
}

PassMoves mouseMoves(const InputState& input, const render::View& view, uint32_t time) {
  const render::Pointer& pointer = input.pointer;
  const BoardPoint point = boardPointUnderMouse(input, view);
  PassMoves pass;
  const auto add = [&](game::Action action) {
    pass.moves[pass.count++] = game::Move{action, game::floorDiv(point.x, game::cellPixels),
                                          game::floorDiv(point.y, game::cellPixels), time, game::MoveSource::Mouse};
  };
  if (input.leftReleased) add(game::Action::Reveal);
  if (input.rightPressed) add(game::Action::Mark);
  if ((pointer.rightDown && input.leftReleased) || (pointer.leftDown && input.rightReleased) ||
      input.middleReleased) {
    add(game::Action::Chord);
  }
  return pass;
}

}  // namespace app
