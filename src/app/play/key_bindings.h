#pragma once
// The keys of keyboard play and of the keys at the pointer, which the player
// may change (Commands > Options > Keys...). Each is a kept choice; the
// menus' hot keys, the scroll keys and Escape stay as they are and are only
// checked against.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/choices/player_choices.h"
#include "platform/gui/gui.h"

namespace app {

enum class KeyAction : std::size_t {
  CursorLeft,
  CursorUp,
  CursorRight,
  CursorDown,
  Open,         // at the cursor, or at the pointer when keyboard play is off
  Flag,         // likewise
  OpenSecond,   // keyboard play only
  OpenThird,
  FlagSecond,
  Recentre,     // Re-center's hot key while keyboard play is on
};
inline constexpr std::size_t keyActionCount = 10;

// When a key does something: with keyboard play off, on, or both.
enum KeyMode : int { PlayOff = 1, PlayOn = 2, PlayBoth = 3 };

struct KeyActionInfo {
  const char* name;  // what the Keys window and conflict messages call it
  const Choice<int>& kept;  // its key and default
  int modes;
};
const KeyActionInfo& keyActionInfo(KeyAction action);

// A key that is not the player's to change, and what it does.
struct FixedKey {
  int key;
  std::string name;
  int modes;
};

class KeyBindings {
 public:
  KeyBindings();

  int key(KeyAction action) const { return keys_[static_cast<std::size_t>(action)]; }
  // Which action this key press (withCtrl() when Ctrl is held) does in that mode.
  std::optional<KeyAction> actionOf(int key, KeyMode mode) const;

  // The key is set unless another key active at the same time has it; then
  // nothing changes and the answer says which key does what already.
  std::optional<std::string> assign(KeyAction action, int key, const std::vector<FixedKey>& fixed);
  void restoreDefaults();

  // The kept keys; when one is no key or clashes, the defaults.
  void load(const PlayerChoices& choices, const std::vector<FixedKey>& fixed);
  void save(PlayerChoices& choices) const;

 private:
  std::optional<std::string> conflict(KeyAction action, int key, const std::vector<FixedKey>& fixed) const;

  std::array<int, keyActionCount> keys_{};
};

// "Ctrl+Space", "F6", "Z", "Left"...
std::string keyName(int key);
// The keys of the original controls that keyboard play leaves in place: the
// scrolling letters of the layout in use only (W A S D, or R D F G), so the
// other four stay free for the player.
std::vector<FixedKey> scrollAndQuitKeys(bool rdfgKeys);

}  // namespace app
