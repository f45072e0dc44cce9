#include "app/shell/game_app.h"

#include "app/play/view.h"
#include "game/board/geometry.h"

namespace app {
namespace {

inline constexpr const char* keyboardPlaySetting = "keyboardPlay";
inline constexpr const char* pointerKeysSetting = "pointerKeys";

// A held cursor key moves again after this, then every repeatMs, about as a
// desktop repeats a held key.
constexpr uint32_t repeatDelayMs = 400, repeatMs = 60;
constexpr int32_t ctrlJump = 5;

// A cursor key's step; none for other actions.
std::optional<CursorCell> cursorStep(KeyAction action) {
  switch (action) {
    case KeyAction::CursorLeft: return CursorCell{-1, 0};
    case KeyAction::CursorUp: return CursorCell{0, -1};
    case KeyAction::CursorRight: return CursorCell{1, 0};
    case KeyAction::CursorDown: return CursorCell{0, 1};
    default: return std::nullopt;
  }
}

std::optional<game::Action> moveAction(KeyAction action) {
  switch (action) {
    case KeyAction::Open:
    case KeyAction::OpenSecond:
    case KeyAction::OpenThird: return game::Action::Reveal;
    case KeyAction::Flag:
    case KeyAction::FlagSecond: return game::Action::Mark;
    default: return std::nullopt;
  }
}

}  // namespace

void GameApp::loadKeys() {
  keys_.load(gui_, fixedKeys());
  pointerKeys_ = gui_.readSetting(pointerKeysSetting, 1) != 0;
  keysWindow_ = std::make_unique<KeysWindow>(gui_, mainWindow_, keys_, [this] { return fixedKeys(); }, [this] {
    keys_.save(gui_);
    showRecentreKey();
  });
  optionsDialog_->setKeyOptions({[this] { return pointerKeys_; }, [this](bool on) { setPointerKeys(on); },
                                 [this] { keysWindow_->open(); }});
  cursor_.moveToStart(session_.game());
  showKeyboardPlay(gui_.readSetting(keyboardPlaySetting, 0) != 0);
}

// The menus' keys and the original scrolling and quitting; Re-center's Space
// only while keyboard play is off, as keyboard play gives it its own key.
std::vector<FixedKey> GameApp::fixedKeys() const {
  std::vector<FixedKey> fixed = scrollAndQuitKeys();
  for (const MenuHotKey& hotKey : menus_.hotKeys)
    fixed.push_back({hotKey.key, hotKey.text, hotKey.tag == TagRecentre ? PlayOff : PlayBoth});
  return fixed;
}

void GameApp::showKeyboardPlay(bool on) {
  keyboardPlay_ = on;
  repeatKey_ = 0;
  followingCursor_ = on;
  gui_.setMenuItemChecked(menus_.item(TagKeyboardPlay), on);
  showRecentreKey();
  if (on) focusScreenReaderOn(cursor_.cell());
}

// In keyboard play a screen reader follows the cursor; otherwise the last move.
void GameApp::focusScreenReaderOn(CursorCell cell) {
  if (keyboardPlay_) gui_.setBoardFocus(boardCanvas_, cell.y, cell.x);
}

void GameApp::setKeyboardPlay(bool on) {
  showKeyboardPlay(on);
  gui_.writeSetting(keyboardPlaySetting, on ? 1 : 0);
}

void GameApp::setPointerKeys(bool on) {
  pointerKeys_ = on;
  gui_.writeSetting(pointerKeysSetting, on ? 1 : 0);
}

// Space opens in keyboard play, so Re-center answers to its own key then.
void GameApp::showRecentreKey() {
  gui_.setMenuHotKeys(menus_.item(TagRecentre), keyboardPlay_ ? keys_.key(KeyAction::Recentre) : gui::KeySpace, 0);
}

render::Cursor GameApp::cursorShown() const { return {keyboardPlay_, cursor_.cell().x, cursor_.cell().y}; }

// A mouse click puts the cursor on its cell; the pass's key adds its move.
void GameApp::addKeyMove(PassMoves& moves, uint32_t time) {
  if (moves.count > 0) cursor_.moveTo(session_.game(), {moves.moves[0].x, moves.moves[0].y});
  const int key = input_.keyPressed;
  if (key == 0 || moves.count >= moves.moves.size()) return;
  const std::optional<KeyAction> action = keys_.actionOf(key, keyboardPlay_ ? PlayOn : PlayOff);
  if (!action) {
    // Ctrl with a cursor key jumps.
    const std::optional<KeyAction> plain = keys_.actionOf(key & ~gui::hotKeyCtrl, PlayOn);
    const std::optional<CursorCell> step = plain ? cursorStep(*plain) : std::nullopt;
    if (keyboardPlay_ && (key & gui::hotKeyCtrl) && step)
      moveCursorByKey({step->x * ctrlJump, step->y * ctrlJump}, key & ~gui::hotKeyCtrl);
    return;
  }
  if (const std::optional<CursorCell> step = cursorStep(*action)) {
    moveCursorByKey(*step, key & ~gui::hotKeyCtrl);
    return;
  }
  const std::optional<game::Action> what = moveAction(*action);
  if (!what || (!keyboardPlay_ && !pointerKeys_)) return;
  const BoardPoint pointer = boardPointUnderMouse(input_, view_);
  const CursorCell at = keyboardPlay_ ? cursor_.cell()
                                      : CursorCell{game::floorDiv(pointer.x, game::cellPixels),
                                                   game::floorDiv(pointer.y, game::cellPixels)};
  if (const std::optional<game::Move> move = keyMove(*what, at, time)) moves.moves[moves.count++] = *move;
}

// Opening an uncovered number chords it; the game chords only a satisfied one.
std::optional<game::Move> GameApp::keyMove(game::Action action, CursorCell at, uint32_t time) {
  if (action == game::Action::Reveal) {
    const game::cell* target = session_.game().cellAt(at.x, at.y);
    if (target && target->uncovered) action = game::Action::Chord;
  }
  return game::Move{action, at.x, at.y, time, game::MoveSource::Keyboard};
}

void GameApp::moveCursorByKey(CursorCell step, int repeatKey) {
  cursor_.moveBy(session_.game(), step.x, step.y);
  followingCursor_ = true;
  repeatKey_ = repeatKey;
  repeatStep_ = step;
  nextRepeat_ = gui_.millisecs() + repeatDelayMs;
}

// The canvas hears no repeats, so a held cursor key repeats here.
void GameApp::repeatCursorKey() {
  if (repeatKey_ == 0) return;
  if (!keyboardPlay_ || !input_.keyHeld(repeatKey_)) {
    repeatKey_ = 0;
    return;
  }
  const uint32_t now = gui_.millisecs();
  // Unsigned difference: the 32-bit clock may wrap.
  if (static_cast<int32_t>(now - nextRepeat_) < 0) return;
  cursor_.moveBy(session_.game(), repeatStep_.x, repeatStep_.y);
  followingCursor_ = true;
  nextRepeat_ = now + repeatMs;
}

// A scroll key the player holds takes the view from the cursor until it moves again.
void GameApp::followCursorView(double elapsedMs) {
  if (!keyboardPlay_ || scrollKeyHeld(input_, options_, false)) followingCursor_ = false;
  if (!followingCursor_) return;
  followingCursor_ = followCursor(view_, cursor_.cell(), gui_.clientWidth(boardCanvas_),
                                  gui_.clientHeight(boardCanvas_), elapsedMs);
}

}  // namespace app
