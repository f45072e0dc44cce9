#pragma once
// Keyboard and mouse state recorded from events, and the clicks it turns into
// game actions. The pointer is also what the renderer reads for the pressed look.
#include <array>
#include <cstdint>

#include "game/board/minesweeperindex.h"
#include "platform/gui/event.h"
#include "render/frame_input.h"

namespace app {

struct InputState {
  std::array<int32_t, 256> keyStates{};
  render::Pointer pointer;  // mouse position and held buttons
  // One-pass flags: set while a pass handles its event, acted on by the next pass.
  int32_t leftReleased = 0;
  int32_t rightPressed = 0;
  int32_t rightReleased = 0;
  int32_t middleReleased = 0;

  bool keyHeld(int keyCode) const;
};

// Mouse moves, button presses and releases, key downs and ups; other events change nothing.
void recordEvent(InputState& input, const gui::Event& event);
void clearKeyStates(InputState& input);
void clearOnePassFlags(InputState& input);

// The board pixel under the mouse: mouse plus view offset, truncated toward zero.
struct BoardPoint {
  int32_t x = 0, y = 0;
};
BoardPoint boardPointUnderMouse(const InputState& input, const render::View& view);

// Reveal, mark and chord as the recorded flags ask, in that order.
void applyMouseActions(const InputState& input, const render::View& view, game::minesweeperindex& game,
                       bool questionMarks);

}  // namespace app
