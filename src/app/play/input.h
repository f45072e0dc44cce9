#pragma once
// Keyboard and mouse state recorded from events, and the moves its clicks
// make. The pointer is also what the renderer reads for the pressed look.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "game/board/move.h"
#include "game/kept/game_record.h"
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
  int32_t keyPressed = 0;  // the key that went down, gui::withCtrl() with Ctrl; 0: none

  bool keyHeld(int keyCode) const;
};

// Mouse moves, button presses and releases, key downs and ups; other events change nothing.
void recordEvent(InputState& input, const gui::Event& event);
void clearKeyStates(InputState& input);
void clearOnePassFlags(InputState& input);

// What a mouse event did, as a kept game's pointer path tells it; none for
// any other event.
std::optional<game::PointerEvent> pointerEventOf(const gui::Event& event);

// The board pixel under the mouse: mouse plus view offset, truncated toward zero.
struct BoardPoint {
  int32_t x = 0, y = 0;
};
BoardPoint boardPointAt(int32_t canvasX, int32_t canvasY, const render::View& view);
BoardPoint boardPointUnderMouse(const InputState& input, const render::View& view);

// The moves of one pass, in the order they are played.
struct PassMoves {
  std::array<game::Move, 3> moves{};
  std::size_t count = 0;

  std::span<const game::Move> span() const { return {moves.data(), count}; }
};

// Reveal, mark and chord as the recorded flags ask, in that order, aimed at
// the cell under the mouse; `time` is the game's clock.
PassMoves mouseMoves(const InputState& input, const render::View& view, uint32_t time);

}  // namespace app
