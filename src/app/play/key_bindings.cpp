#include "app/play/key_bindings.h"

#include <string_view>

#include <utility>

namespace app {
namespace {

constexpr int keyShift = 16, keyControl = 17, keyAlt = 18;

constexpr std::array<KeyActionInfo, keyActionCount> infos{{
    {"Cursor left", choice::keyCursorLeft, PlayOn},
    {"Cursor up", choice::keyCursorUp, PlayOn},
    {"Cursor right", choice::keyCursorRight, PlayOn},
    {"Cursor down", choice::keyCursorDown, PlayOn},
    {"Open or chord", choice::keyOpen, PlayBoth},
    {"Flag or question mark", choice::keyFlag, PlayBoth},
    {"Open or chord (second key)", choice::keyOpenSecond, PlayOn},
    {"Open or chord (third key)", choice::keyOpenThird, PlayOn},
    {"Flag or question mark (second key)", choice::keyFlagSecond, PlayOn},
    {"Re-center (keyboard play)", choice::keyRecentre, PlayOn},
}};

constexpr std::array<std::pair<int, const char*>, 20> namedKeys{{
    {8, "Backspace"},     {9, "Tab"},       {gui::KeyReturn, "Return"}, {gui::KeyPause, "Pause"},
    {gui::KeyEscape, "Escape"}, {gui::KeySpace, "Space"}, {33, "Page Up"}, {34, "Page Down"},
    {35, "End"},          {gui::KeyHome, "Home"}, {gui::KeyLeft, "Left"}, {gui::KeyArrowUp, "Up"},
    {gui::KeyRight, "Right"}, {gui::KeyArrowDown, "Down"}, {45, "Insert"}, {46, "Delete"},
    {gui::KeyAdd, "+"},   {gui::KeyEquals, "="}, {gui::KeyMinus, "-"}, {0, "none"},
}};

// A key the player may give an action: a key of the game's set, with or
// without Ctrl, that is no modifier on its own and not Escape, which quits.
bool bindable(int key) {
  const int base = key & ~gui::hotKeyCtrl;
  if ((key & ~(gui::hotKeyCtrl | 0xFF)) != 0 || base == 0) return false;
  return base != keyShift && base != keyControl && base != keyAlt && base != gui::KeyEscape;
}

std::string usedBy(int key, const char* name) { return keyName(key) + " is already used by " + name + "."; }

}  // namespace

const KeyActionInfo& keyActionInfo(KeyAction action) { return infos[static_cast<std::size_t>(action)]; }

KeyBindings::KeyBindings() { restoreDefaults(); }

void KeyBindings::restoreDefaults() {
  for (std::size_t i = 0; i < keyActionCount; ++i) keys_[i] = infos[i].kept.fallback;
}

std::optional<KeyAction> KeyBindings::actionOf(int key, KeyMode mode) const {
  for (std::size_t i = 0; i < keyActionCount; ++i)
    if (keys_[i] == key && (infos[i].modes & mode) != 0) return static_cast<KeyAction>(i);
  return std::nullopt;
}

std::optional<std::string> KeyBindings::conflict(KeyAction action, int key, const std::vector<FixedKey>& fixed) const {
  if (!bindable(key)) return keyName(key) + " cannot be given to an action.";
  const int modes = keyActionInfo(action).modes;
  for (std::size_t i = 0; i < keyActionCount; ++i) {
    if (static_cast<KeyAction>(i) != action && keys_[i] == key && (infos[i].modes & modes) != 0)
      return usedBy(key, infos[i].name);
  }
  for (const FixedKey& other : fixed)
    if (other.key == key && (other.modes & modes) != 0) return usedBy(key, other.name.c_str());
  return std::nullopt;
}

std::optional<std::string> KeyBindings::assign(KeyAction action, int key, const std::vector<FixedKey>& fixed) {
  std::optional<std::string> refused = conflict(action, key, fixed);
  if (!refused) keys_[static_cast<std::size_t>(action)] = key;
  return refused;
}

// Kept keys are taken as a whole or not at all: one that is no key, or that
// clashes (a hand-edited file, a menu key added since), puts every key back
// to its default rather than leave an action without a key.
void KeyBindings::load(const PlayerChoices& choices, const std::vector<FixedKey>& fixed) {
  for (std::size_t i = 0; i < keyActionCount; ++i) keys_[i] = choices.get(infos[i].kept);
  for (std::size_t i = 0; i < keyActionCount; ++i) {
    if (conflict(static_cast<KeyAction>(i), keys_[i], fixed)) {
      restoreDefaults();
      return;
    }
  }
}

void KeyBindings::save(PlayerChoices& choices) const {
  for (std::size_t i = 0; i < keyActionCount; ++i) choices.set(infos[i].kept, keys_[i]);
}

std::string keyName(int key) {
  const int base = key & ~gui::hotKeyCtrl;
  const std::string ctrl = (key & gui::hotKeyCtrl) ? "Ctrl+" : "";
  if ((base >= 'A' && base <= 'Z') || (base >= '0' && base <= '9')) return ctrl + static_cast<char>(base);
  if (base >= gui::KeyF1 && base <= gui::KeyF1 + 11) return ctrl + "F" + std::to_string(base - gui::KeyF1 + 1);
  for (const auto& [code, name] : namedKeys)
    if (code == base) return ctrl + name;
  return ctrl + "key " + std::to_string(base);
}

std::vector<FixedKey> scrollAndQuitKeys(bool rdfgKeys) {
  std::vector<FixedKey> keys{{gui::KeyEscape, "Quit", PlayBoth}};
  for (const int arrow : {gui::KeyLeft, gui::KeyArrowUp, gui::KeyRight, gui::KeyArrowDown})
    keys.push_back({arrow, "Scroll", PlayOff});
  const std::string_view letters = rdfgKeys ? "RDFG" : "WASD";
  for (const char letter : letters) keys.push_back({letter, "Scroll", PlayBoth});
  return keys;
}

}  // namespace app
