// What each key means in each mode, as one table, read through the key map
// the shell uses; then a walk from mode to mode with the shell running.
#include <gtest/gtest.h>

#include <string>

#include "app/play/key_map.h"
#include "app/replay/kept_games.h"
#include "app/shell/menus.h"
#include "app/shell_fixture.h"
#include "support/fake_gui.h"

namespace apptest {
namespace {

using app::Command;
using app::InputMode;

// Return and Home as plain key codes. The mode walk below expects keyHome as Re-center's hot key
// whenever no replay is open.
constexpr int keyReturn = 13, keyHome = 36;

// One key and what it must mean in each of the four input modes. The first test reads the table
// column by column.
struct KeyRow {
  const char* name;
  int key;
  Command dialog, replay, keyboardPlay, ordinaryPlay;
};

// The menus' keys (H, P, Space for Re-center) are the same menus the player sees.
const KeyRow keyTable[] = {
    {"Space", gui::KeySpace, Command::None, Command::ReplayPlayPause, Command::Open, Command::Recentre},
    {"Return", keyReturn, Command::None, Command::None, Command::Open, Command::None},
    {"Left", gui::KeyLeft, Command::None, Command::ReplayStepBack, Command::CursorLeft, Command::Scroll},
    {"Up", gui::KeyArrowUp, Command::None, Command::Scroll, Command::CursorUp, Command::Scroll},
    {"Right", gui::KeyRight, Command::None, Command::ReplayStep, Command::CursorRight, Command::Scroll},
    {"Down", gui::KeyArrowDown, Command::None, Command::Scroll, Command::CursorDown, Command::Scroll},
    {"Escape", gui::KeyEscape, Command::None, Command::LeaveReplay, Command::Quit, Command::Quit},
    {"H", 'H', Command::None, Command::Hint, Command::Hint, Command::Hint},
    {"P", 'P', Command::None, Command::Pause, Command::Pause, Command::Pause},
    {"Z", 'Z', Command::None, Command::None, Command::Open, Command::Open},
    {"X", 'X', Command::None, Command::None, Command::Flag, Command::Flag},
    {"Home", keyHome, Command::None, Command::ReplayToStart, Command::Recentre, Command::None},
};

// Builds the real menus on a fake window and hands their hot keys to a key map, with no shell
// running. Later tests change keys or pointerKeys after construction and expect the key map to see
// the change.
class KeyTable : public ::testing::Test {
 protected:
  // The pointer-keys option reaches the key map through a lambda that reads pointerKeys at each
  // call, so setting it to false later takes effect.
  KeyTable() : keyMap(keys, [this] { return pointerKeys; }) {
    const app::Menus menus = app::buildMenus(fake, fake.createWindow("main", 0, 0, 500, 375, 0, gui::MenuBar));
    keyMap.setMenuKeys(app::menuKeys(menus));
  }

  fake::FakeGui fake;
  app::KeyBindings keys;
  bool pointerKeys = true;
  // Declared after keys and pointerKeys, so both exist by the time the constructor builds keyMap
  // from them.
  app::KeyMap keyMap;
};

// Every row is checked in all four modes. The table gives None in the dialog column for every key.
TEST_F(KeyTable, EachKeyMeansOneThingInEachMode) {
  for (const KeyRow& row : keyTable) {
    EXPECT_EQ(keyMap.ofKey(InputMode::Dialog, row.key).command, row.dialog) << row.name << " in a dialog";
    EXPECT_EQ(keyMap.ofKey(InputMode::Replay, row.key).command, row.replay) << row.name << " in a replay";
    EXPECT_EQ(keyMap.ofKey(InputMode::KeyboardPlay, row.key).command, row.keyboardPlay) << row.name << " in keyboard play";
    EXPECT_EQ(keyMap.ofKey(InputMode::OrdinaryPlay, row.key).command, row.ordinaryPlay) << row.name << " in play";
  }
}

// A menu item is turned into a command through the current mode. Re-center means play or pause in
// a replay, and F2 becomes a Menu command carrying the Start new game tag.
TEST_F(KeyTable, MenuItemsFollowTheModeWhicheverWayTheyAreChosen) {
  EXPECT_EQ(keyMap.ofMenu(InputMode::OrdinaryPlay, app::TagRecentre).command, Command::Recentre);
  EXPECT_EQ(keyMap.ofMenu(InputMode::Replay, app::TagRecentre).command, Command::ReplayPlayPause);
  EXPECT_EQ(keyMap.ofMenu(InputMode::Replay, app::TagPause).command, Command::Pause);
  // An item with no meaning of its own in keyboard play passes through as a plain Menu command
  // with its tag.
  EXPECT_EQ(keyMap.ofMenu(InputMode::KeyboardPlay, app::TagLeaveReplay), (app::KeyMeaning{Command::Menu, app::TagLeaveReplay}));
  EXPECT_EQ(keyMap.ofKey(InputMode::OrdinaryPlay, gui::KeyF2), (app::KeyMeaning{Command::Menu, app::TagStartNewGame}));
}

// With the option off, Z and X mean nothing in ordinary play, but keyboard play still opens with
// Z.
TEST_F(KeyTable, KeysAtThePointerOffLeaveZAndXToNobody) {
  pointerKeys = false;
  EXPECT_EQ(keyMap.ofKey(InputMode::OrdinaryPlay, 'Z').command, Command::None);
  EXPECT_EQ(keyMap.ofKey(InputMode::OrdinaryPlay, 'X').command, Command::None);
  EXPECT_EQ(keyMap.ofKey(InputMode::KeyboardPlay, 'Z').command, Command::Open);
}

TEST_F(KeyTable, CtrlWithACursorKeyJumpsAndThePlayersKeysCountAtOnce) {
  // Ctrl+Right in keyboard play keeps CursorRight and sets the third field to true, which the test
  // name calls a jump. In ordinary play the same key means nothing.
  EXPECT_EQ(keyMap.ofKey(InputMode::KeyboardPlay, gui::withCtrl(gui::KeyRight)),
            (app::KeyMeaning{Command::CursorRight, 0, true}));
  EXPECT_EQ(keyMap.ofKey(InputMode::OrdinaryPlay, gui::withCtrl(gui::KeyRight)).command, Command::None);
  EXPECT_EQ(keyMap.ofKey(InputMode::KeyboardPlay, gui::withCtrl(gui::KeySpace)).command, Command::Flag);

  // assign must return no value here. Once J is bound to Open, Z no longer opens in keyboard play.
  ASSERT_FALSE(keys.assign(app::KeyAction::Open, 'J', {}).has_value());
  EXPECT_EQ(keyMap.ofKey(InputMode::KeyboardPlay, 'J').command, Command::Open);
  EXPECT_EQ(keyMap.ofKey(InputMode::KeyboardPlay, 'Z').command, Command::None);
  // Re-center answers to the player's key in keyboard play only.
  ASSERT_FALSE(keys.assign(app::KeyAction::Recentre, 'K', {}).has_value());
  EXPECT_EQ(keyMap.ofKey(InputMode::KeyboardPlay, 'K').command, Command::Recentre);
  // recentreKey follows the mode: the player's K in keyboard play, but Space in a replay.
  EXPECT_EQ(keyMap.recentreKey(InputMode::KeyboardPlay), 'K');
  EXPECT_EQ(keyMap.recentreKey(InputMode::Replay), gui::KeySpace);
}

using KeyModes = ShellTest;

// Keyboard play, then a replay over it, then a window over the replay, and
// back the same way: at each step the keys mean what that mode says.
TEST_F(KeyModes, TheKeysFollowTheModeThereAndBack) {
  // Reads each key through whatever mode the shell is in at the moment of the call.
  const auto meaning = [this](int key) { return app->keyMap().ofKey(app->keyMode(), key).command; };
  app->setKeyboardPlay(true);
  passes(1);
  EXPECT_EQ(app->keyMode(), InputMode::KeyboardPlay);
  EXPECT_EQ(meaning(gui::KeySpace), Command::Open);
  // Outside a replay, Re-center's hot key shown on the menu item is Home.
  EXPECT_EQ(fake.gadget(app->menus().item(app::TagRecentre)).hotKey, keyHome);

  app->watch(beginnerGame());
  passes(1);
  EXPECT_EQ(app->keyMode(), InputMode::Replay);
  EXPECT_EQ(meaning(gui::KeySpace), Command::ReplayPlayPause);
  EXPECT_EQ(meaning(keyHome), Command::ReplayToStart);
  EXPECT_EQ(meaning(gui::KeyEscape), Command::LeaveReplay);
  // Home reaches the replay, so Re-center takes Space back while watching.
  EXPECT_EQ(fake.gadget(app->menus().item(app::TagRecentre)).hotKey, gui::KeySpace);

  // Opening Best times and activating its window puts the shell in Dialog mode, where neither
  // Space nor Escape means anything.
  fake.chooseMenu(app::TagBestTimes);
  passes(2);
  fake.activateGadget(app->bestTimesWindow().window());
  EXPECT_EQ(app->keyMode(), InputMode::Dialog);
  EXPECT_EQ(meaning(gui::KeySpace), Command::None);
  EXPECT_EQ(meaning(gui::KeyEscape), Command::None);

  // Closing the window and handing focus back to the canvas returns to Replay. Escape, pressed and
  // released, then leaves the replay for keyboard play, and Home goes back to Re-center.
  fake.emit(gui::Event{gui::WindowClose, app->bestTimesWindow().window(), 0, 0, 0, 0});
  fake.activateGadget(app->boardCanvas());
  passes(2);
  EXPECT_EQ(app->keyMode(), InputMode::Replay);
  emit(gui::KeyDown, gui::KeyEscape);
  emit(gui::KeyUp, gui::KeyEscape);
  passes(2);
  ASSERT_EQ(app->replayViewer(), nullptr);
  EXPECT_EQ(app->keyMode(), InputMode::KeyboardPlay);
  EXPECT_EQ(meaning(gui::KeySpace), Command::Open);
  EXPECT_EQ(fake.gadget(app->menus().item(app::TagRecentre)).hotKey, keyHome);

  // Leaving keyboard play switches the mode at once, without a pass, and Space means Re-center
  // again.
  app->setKeyboardPlay(false);
  EXPECT_EQ(app->keyMode(), InputMode::OrdinaryPlay);
  EXPECT_EQ(meaning(gui::KeySpace), Command::Recentre);
}

}  // namespace
}  // namespace apptest
