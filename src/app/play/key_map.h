#pragma once
// What a key does, in one table for every mode the shell can be in. Menu hot
// keys reach the shell as their item's action, replay keys and the keys of
// play as key events; each route asks here, so a key means one thing in one
// mode. The mouse keeps its own timing and never comes here.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/play/key_bindings.h"

namespace app {

// Who the keys go to, in the order the shell decides it: a window over the
// board, a replay being watched, keyboard play, or ordinary play.
enum class InputMode { Dialog, Replay, KeyboardPlay, OrdinaryPlay };

enum class Command {
  None,    // nothing of the game's: the window that has the keys takes them, or nobody
  Menu,    // the menu item of the meaning's tag
  Scroll,  // while held, the view scrolls
  Quit,    // held at the end of a pass, it ends the program
  Recentre,
  Pause,
  Hint,
  Open,  // at the cursor in keyboard play, else at the pointer
  Flag,
  CursorLeft,
  CursorUp,
  CursorRight,
  CursorDown,
  ReplayPlayPause,
  ReplayStep,
  ReplayStepBack,
  ReplayFaster,
  ReplaySlower,
  ReplayToStart,
  ReplayToEnd,
  LeaveReplay,
};

struct KeyMeaning {
  Command command = Command::None;
  int tag = 0;          // the menu item, for Command::Menu
  bool jump = false;    // a cursor key with Ctrl: several cells at once
  friend bool operator==(const KeyMeaning&, const KeyMeaning&) = default;
};

// A menu item's hot key, as the menus were built, and what the item does:
// Command::Menu, or the command whose meaning depends on the mode.
struct MenuKey {
  int key;
  int tag;
  Command command = Command::Menu;
};

class KeyMap {
 public:
  // The player's keys and the choice of keys at the pointer are read at each
  // look-up, so a change in the Keys window or the options counts at once.
  KeyMap(const KeyBindings& keys, std::function<bool()> pointerKeys);
  // The menus' hot keys, once the menus are built.
  void setMenuKeys(std::vector<MenuKey> menuKeys) { menuKeys_ = std::move(menuKeys); }

  // A key press in the mode; `key` carries gui::hotKeyCtrl with Ctrl held.
  KeyMeaning ofKey(InputMode mode, int key) const;
  // Choosing a menu item in the mode, by its hot key or with the mouse.
  KeyMeaning ofMenu(InputMode mode, int tag) const;
  // Whether a replay takes the key, its release included, instead of the game.
  bool replayTakes(int key) const;
  // Re-center's hot key in the mode (Space, or the player's key in keyboard play).
  int recentreKey(InputMode mode) const;

 private:
  std::optional<KeyMeaning> ofMenuKey(InputMode mode, int key) const;
  std::optional<KeyMeaning> ofPlayersKey(InputMode mode, int key) const;

  const KeyBindings& keys_;
  std::function<bool()> pointerKeys_;
  std::vector<MenuKey> menuKeys_;
};

}  // namespace app
