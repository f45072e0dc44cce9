#pragma once
// Keyboard play and the keys at the pointer: the cursor and the moves the
// player's keys make, a held cursor key's repeat and the view gliding after
// the cursor. The keys' meanings come from the key map; the timing stays the
// mouse's: a key pressed during one pass plays on the next.
#include <cstdint>
#include <functional>
#include <optional>

#include "app/play/input.h"
#include "app/play/key_bindings.h"
#include "app/play/key_map.h"
#include "app/play/keyboard_cursor.h"
#include "game/board/minesweeperindex.h"
#include "options/options.h"
#include "render/frame_input.h"

namespace app {

class KeyboardPlay {
 public:
  // `wallClock` times a held key's repeat.
  explicit KeyboardPlay(std::function<uint32_t()> wallClock);

  bool on() const { return on_; }
  // Switching starts the view following the cursor when on, and ends a repeat.
  void setOn(bool on);
  // Z and X act at the mouse pointer while keyboard play is off.
  bool pointerKeys() const { return pointerKeys_; }
  void setPointerKeys(bool on) { pointerKeys_ = on; }
  KeyBindings& keys() { return keys_; }
  const KeyBindings& keys() const { return keys_; }
  KeyboardCursor& cursor() { return cursor_; }
  const KeyboardCursor& cursor() const { return cursor_; }
  render::Cursor shown() const { return {on_, cursor_.cell().x, cursor_.cell().y}; }
  // The cursor or the view still moves by itself: the loop may not sleep.
  bool moving() const { return following_ || repeatKey_ != 0; }

  // A new or continued game: the cursor to its middle, the view left where it is.
  void gameStarted(const game::minesweeperindex& game);
  // Another window has the keys: nothing moves on its own.
  void stop();
  // The clock stands: a held key plays no more, the view may still glide.
  void stopRepeating() { repeatKey_ = 0; }
  // A mouse click puts the cursor on its cell; the key pressed in the last
  // pass (`key`, its meaning `meaning`) adds its move or moves the cursor.
  void addKeyMove(PassMoves& moves, int key, KeyMeaning meaning, const game::minesweeperindex& game,
                  BoardPoint pointer, uint32_t time);
  // The canvas hears no repeats, so a held cursor key repeats here; a key
  // let go, or keyboard play left, ends it.
  void repeatHeldKey(const InputState& input, const game::minesweeperindex& game);
  // A scroll key the player holds takes the view from the cursor until it moves again.
  void followWithView(render::View& view, const InputState& input, const settings::Options& options, int canvasWidth,
                      int canvasHeight, double elapsedMs);

 private:
  void moveCursor(const game::minesweeperindex& game, CursorCell step, int repeatKey);

  KeyBindings keys_;
  KeyboardCursor cursor_;
  std::function<uint32_t()> wallClock_;
  bool on_ = false;
  bool pointerKeys_ = true;
  bool following_ = false;  // the view glides towards the cursor
  // A cursor key held repeats its step from nextRepeat_ on.
  int repeatKey_ = 0;
  CursorCell repeatStep_;
  uint32_t nextRepeat_ = 0;
};

}  // namespace app
