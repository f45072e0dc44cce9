// The keys: which mode has them, keyboard play switched on and off, and the
// menu's hot keys that follow the mode.
#include "app/shell/game_app.h"

namespace app {

InputMode GameApp::keyMode() const {
  const gui::GadgetId focus = gui_.activeGadget();
  if (focus != 0 && focus != windows_.canvas && focus != windows_.main) return InputMode::Dialog;
  return boardMode();
}

InputMode GameApp::boardMode() const {
  if (replay_.active()) return InputMode::Replay;
  return keyboard_.on() ? InputMode::KeyboardPlay : InputMode::OrdinaryPlay;
}

void GameApp::loadKeys() {
  keyMap_.setMenuKeys(menuKeys(menus_));
  keyboard_.keys().load(choices_, fixedKeys());
  keyboard_.setPointerKeys(choices_.get(choice::pointerKeys));
}

// After the first game, whose start put the cursor at its middle.
void GameApp::showKeptKeyboardPlay() { showKeyboardPlay(choices_.get(choice::keyboardPlay)); }

// The menus' keys and the original scrolling and quitting; Re-center's Space
// only while keyboard play is off, as keyboard play gives it its own key.
std::vector<FixedKey> GameApp::fixedKeys() const {
  std::vector<FixedKey> fixed = scrollAndQuitKeys(choices_.options().rdfgKeys != 0);
  for (const MenuHotKey& hotKey : menus_.hotKeys)
    fixed.push_back({hotKey.key, hotKey.text, hotKey.tag == TagRecentre ? PlayOff : PlayBoth});
  return fixed;
}

void GameApp::showKeyboardPlay(bool on) {
  keyboard_.setOn(on);
  gui_.setMenuItemChecked(menus_.item(TagKeyboardPlay), on);
  showRecentreKey();
  if (on) focusScreenReaderOn(keyboard_.cursor().cell());
}

// In keyboard play a screen reader follows the cursor; otherwise the last move.
void GameApp::focusScreenReaderOn(CursorCell cell) {
  if (keyboard_.on()) gui_.setBoardFocus(windows_.canvas, cell.y, cell.x);
}

void GameApp::setKeyboardPlay(bool on) {
  showKeyboardPlay(on);
  choices_.set(choice::keyboardPlay, on);
}

void GameApp::setPointerKeys(bool on) {
  keyboard_.setPointerKeys(on);
  choices_.set(choice::pointerKeys, on);
}

// Re-center's hot key follows the mode: Space opens in keyboard play, and
// while watching, Home takes the replay to its start.
void GameApp::showRecentreKey() {
  gui_.setMenuHotKeys(menus_.item(TagRecentre), keyMap_.recentreKey(boardMode()), 0);
}

}  // namespace app
