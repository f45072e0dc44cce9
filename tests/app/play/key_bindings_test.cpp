#include <gtest/gtest.h>

#include <string>

#include "app/choices/kept_choices.h"
#include "app/play/key_bindings.h"
#include "app/shell/menus.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

using app::KeyAction;

constexpr int keyReturn = 13, keyHome = 36, keyEnd = 35;

struct ConflictCase {
  KeyAction action;
  int key;
  const char* refusal;  // null: accepted
};

// A key is refused when another key that works at the same time has it:
// keyboard play's own keys, the menus' keys, the scroll keys and Escape.
class KeyConflictTest : public ShellTest {};

TEST_F(KeyConflictTest, AKeyInUseIsRefusedNamingTheKeyAndWhatUsesIt) {
  const ConflictCase cases[] = {
      {KeyAction::Open, 'X', "X is already used by Flag or question mark."},
      {KeyAction::CursorLeft, gui::KeyF2, "F2 is already used by Start new game."},
      {KeyAction::CursorLeft, gui::withCtrl('N'), "Ctrl+N is already used by Start new game."},
      {KeyAction::Flag, gui::KeyF6, "F6 is already used by Keyboard play."},
      {KeyAction::Open, 'W', "W is already used by Scroll."},
      {KeyAction::Flag, 'P', "P is already used by Pause."},
      {KeyAction::Open, gui::KeySpace, "Space is already used by Open or chord (second key)."},
      {KeyAction::Open, gui::KeyF1, "F1 is already used by Controls info."},
      {KeyAction::Open, gui::KeyLeft, "Left is already used by Cursor left."},
      {KeyAction::Recentre, gui::KeySpace, "Space is already used by Open or chord (second key)."},
      {KeyAction::CursorDown, keyReturn, "Return is already used by Open or chord (third key)."},
      {KeyAction::OpenSecond, gui::KeyEscape, "Escape cannot be given to an action."},
      {KeyAction::OpenSecond, 17, "key 17 cannot be given to an action."},
      // Free at the same time: accepted.
      {KeyAction::CursorLeft, 'J', nullptr},
      {KeyAction::Recentre, keyEnd, nullptr},
      {KeyAction::FlagSecond, gui::withCtrl('X'), nullptr},
      {KeyAction::CursorLeft, gui::KeyLeft, nullptr},
      // R D F G scroll only when the options choose them over W A S D.
      {KeyAction::CursorUp, 'R', nullptr},
      {KeyAction::Flag, 'F', nullptr},
  };
  for (const ConflictCase& c : cases) {
    app::KeyBindings keys;
    const app::KeyBindings before = keys;
    const std::optional<std::string> refused = keys.assign(c.action, c.key, app->fixedKeys());
    if (c.refusal) {
      EXPECT_EQ(refused.value_or("accepted"), c.refusal);
      EXPECT_EQ(keys.key(c.action), before.key(c.action)) << c.refusal;
    } else {
      EXPECT_FALSE(refused) << *refused;
      EXPECT_EQ(keys.key(c.action), c.key);
    }
  }
}

TEST_F(KeyConflictTest, OnlyTheScrollingLettersInUseAreTaken) {
  app->options().rdfgKeys = 1;
  app::KeyBindings keys;
  EXPECT_EQ(keys.assign(KeyAction::Flag, 'F', app->fixedKeys()).value_or("accepted"), "F is already used by Scroll.");
  EXPECT_FALSE(keys.assign(KeyAction::Flag, 'W', app->fixedKeys()));
}

class KeysWindowTest : public ShellTest {
 protected:
  void openKeysWindow() {
    fake.chooseMenu(app::TagOptions);
    passes();
    fake.click(app->optionsDialog().keysButton());
    passes();
    ASSERT_TRUE(fake.gadgetVisible(window().window()));
  }
  app::KeysWindow& window() { return app->keysWindow(); }
  void setKey(KeyAction action, int key) {
    fake.chooseListRow(window().list(), static_cast<int>(action));
    passes();
    fake.pressKeyIn(window().keyField(), key);
    passes();
  }
  std::string status() { return fake.statusText(window().window()); }
  std::string shownKey(KeyAction action) {
    return fake.gadget(window().list()).rows[static_cast<std::size_t>(action)][1];
  }
};

TEST_F(KeysWindowTest, ARefusedKeyIsNamedAndChangesNothing) {
  openKeysWindow();
  EXPECT_EQ(shownKey(KeyAction::Flag), "X");
  setKey(KeyAction::Flag, 'Z');
  EXPECT_EQ(status(), "Z is already used by Open or chord.");
  EXPECT_EQ(app->keyBindings().key(KeyAction::Flag), 'X');
  EXPECT_EQ(shownKey(KeyAction::Flag), "X");
  EXPECT_EQ(fake.gadget(window().keyField()).text, "X");
  EXPECT_EQ(fake.settings.count(app::choice::keyFlag.key), 0u);
}

TEST_F(KeysWindowTest, ANewKeyIsShownKeptAndPlayed) {
  openKeysWindow();
  setKey(KeyAction::CursorRight, 'L');
  EXPECT_EQ(status(), "Cursor right: L");
  EXPECT_EQ(shownKey(KeyAction::CursorRight), "L");
  EXPECT_EQ(fake.settings[app::choice::keyCursorRight.key], 'L');
  setKey(KeyAction::Recentre, keyEnd);
  fake.chooseMenu(app::TagKeyboardPlay);
  passes();
  EXPECT_EQ(fake.gadget(app->menus().item(app::TagRecentre)).hotKey, keyEnd);

  restartApp();
  EXPECT_EQ(app->keyBindings().key(KeyAction::CursorRight), 'L');
  const app::CursorCell start = app->keyboardCursor().cell();
  fake.emit(gui::Event{gui::KeyDown, app->boardCanvas(), 'L', 0, 0, 0});
  fake.emit(gui::Event{gui::KeyUp, app->boardCanvas(), 'L', 0, 0, 0});
  passes(3);
  EXPECT_EQ(app->keyboardCursor().cell(), (app::CursorCell{start.x + 1, start.y}));
}

TEST_F(KeysWindowTest, DefaultsBringEveryKeyBack) {
  openKeysWindow();
  setKey(KeyAction::Open, 'Q');
  fake.click(window().defaultsButton());
  passes();
  EXPECT_EQ(app->keyBindings().key(KeyAction::Open), 'Z');
  EXPECT_EQ(fake.settings[app::choice::keyOpen.key], 'Z');
  EXPECT_EQ(shownKey(KeyAction::Open), "Z");
}

TEST_F(KeysWindowTest, KeptKeysThatClashOrAreNoKeysGiveTheDefaults) {
  const std::pair<const char*, int> kept[] = {{app::choice::keyFlag.key, 'Z'}, {app::choice::keyOpen.key, -5}, {app::choice::keyRecentre.key, gui::KeyF2}};
  for (const auto& [setting, value] : kept) {
    fake.settings.clear();
    fake.settings[setting] = value;
    restartApp();
    for (std::size_t i = 0; i < app::keyActionCount; ++i) {
      const KeyAction action = static_cast<KeyAction>(i);
      EXPECT_EQ(app->keyBindings().key(action), app::keyActionInfo(action).kept.fallback) << setting;
    }
  }
}

TEST(KeyNames, NameEveryKindOfKey) {
  const std::pair<int, const char*> names[] = {
      {'Z', "Z"}, {'7', "7"}, {gui::KeySpace, "Space"}, {gui::withCtrl(gui::KeySpace), "Ctrl+Space"},
      {keyReturn, "Return"}, {keyHome, "Home"}, {gui::KeyF6, "F6"}, {gui::KeyArrowDown, "Down"}, {200, "key 200"},
  };
  for (const auto& [key, name] : names) EXPECT_EQ(app::keyName(key), name);
}

}  // namespace
}  // namespace apptest
