#include "app/play/key_map.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace app {
namespace {

constexpr int keyHome = 36, keyEnd = 35;

struct KeyCommand {
  int key;
  Command command;
};

// While watching, the replay's keys take the place of their usual meaning:
// Escape leaves the replay, never the program, and the arrows step instead of scrolling.
constexpr KeyCommand replayKeys[] = {
    {gui::KeySpace, Command::ReplayPlayPause}, {gui::KeyRight, Command::ReplayStep},
    {gui::KeyLeft, Command::ReplayStepBack},   {gui::KeyAdd, Command::ReplayFaster},
    {gui::KeyEquals, Command::ReplayFaster},   {gui::KeyMinus, Command::ReplaySlower},
    {keyHome, Command::ReplayToStart},         {keyEnd, Command::ReplayToEnd},
    {gui::KeyEscape, Command::LeaveReplay},
};

constexpr int arrows[] = {gui::KeyLeft, gui::KeyArrowUp, gui::KeyRight, gui::KeyArrowDown};
constexpr int scrollLetters[] = {'W', 'A', 'S', 'D', 'R', 'F', 'G'};

Command commandOf(KeyAction action) {
  switch (action) {
    case KeyAction::CursorLeft: return Command::CursorLeft;
    case KeyAction::CursorUp: return Command::CursorUp;
    case KeyAction::CursorRight: return Command::CursorRight;
    case KeyAction::CursorDown: return Command::CursorDown;
    case KeyAction::Open:
    case KeyAction::OpenSecond:
    case KeyAction::OpenThird: return Command::Open;
    case KeyAction::Flag:
    case KeyAction::FlagSecond: return Command::Flag;
    case KeyAction::Recentre: return Command::Recentre;
  }
  return Command::None;
}

bool isCursorCommand(Command command) {
  return command == Command::CursorLeft || command == Command::CursorUp || command == Command::CursorRight ||
         command == Command::CursorDown;
}

bool scrolls(InputMode mode, int key) {
  // In keyboard play the arrows move the cursor; while watching, Left and Right step.
  if (mode != InputMode::KeyboardPlay && std::ranges::find(arrows, key) != std::end(arrows)) return true;
  return std::ranges::find(scrollLetters, key) != std::end(scrollLetters);
}

}  // namespace

KeyMap::KeyMap(const KeyBindings& keys, std::function<bool()> pointerKeys)
    : keys_(keys), pointerKeys_(std::move(pointerKeys)) {}

KeyMeaning KeyMap::ofKey(InputMode mode, int key) const {
  if (mode == InputMode::Dialog || key == 0) return {};
  if (mode == InputMode::Replay) {
    const auto found = std::ranges::find(replayKeys, key, &KeyCommand::key);
    if (found != std::end(replayKeys)) return {found->command};
  }
  if (const std::optional<KeyMeaning> menu = ofMenuKey(mode, key)) return *menu;
  if (const std::optional<KeyMeaning> players = ofPlayersKey(mode, key)) return *players;
  if (scrolls(mode, key)) return {Command::Scroll};
  if (key == gui::KeyEscape) return {Command::Quit};
  return {};
}

// The toolkit takes a menu's hot key before the board hears it. Re-center
// answers to the player's key in keyboard play, where Space opens.
std::optional<KeyMeaning> KeyMap::ofMenuKey(InputMode mode, int key) const {
  for (const MenuKey& item : menuKeys_) {
    const int itemKey = item.command == Command::Recentre ? recentreKey(mode) : item.key;
    if (itemKey == key) return ofMenu(mode, item.tag);
  }
  return std::nullopt;
}

// The player's keys play only while the game's clock runs, so never while
// watching; at the pointer they play only when the player keeps them on.
std::optional<KeyMeaning> KeyMap::ofPlayersKey(InputMode mode, int key) const {
  if (mode == InputMode::Replay) return std::nullopt;
  const bool keyboardPlay = mode == InputMode::KeyboardPlay;
  if (const std::optional<KeyAction> action = keys_.actionOf(key, keyboardPlay ? PlayOn : PlayOff)) {
    const Command command = commandOf(*action);
    if (!keyboardPlay && !pointerKeys_()) return KeyMeaning{};
    return KeyMeaning{command};
  }
  // Ctrl with a cursor key jumps.
  if (!keyboardPlay || (key & gui::hotKeyCtrl) == 0) return std::nullopt;
  const std::optional<KeyAction> plain = keys_.actionOf(key & ~gui::hotKeyCtrl, PlayOn);
  if (!plain || !isCursorCommand(commandOf(*plain))) return std::nullopt;
  return KeyMeaning{commandOf(*plain), 0, true};
}

KeyMeaning KeyMap::ofMenu(InputMode mode, int tag) const {
  const auto item = std::ranges::find(menuKeys_, tag, &MenuKey::tag);
  if (item == menuKeys_.end() || item->command == Command::Menu) return {Command::Menu, tag};
  // While a replay is watched, Re-center plays and pauses it.
  if (mode == InputMode::Replay && item->command == Command::Recentre) return {Command::ReplayPlayPause};
  return {item->command};
}

bool KeyMap::replayTakes(int key) const {
  return std::ranges::find(replayKeys, key, &KeyCommand::key) != std::end(replayKeys);
}

int KeyMap::recentreKey(InputMode mode) const {
  return mode == InputMode::KeyboardPlay ? keys_.key(KeyAction::Recentre) : static_cast<int>(gui::KeySpace);
}

}  // namespace app
