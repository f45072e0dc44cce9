/*
 * Pins every kept choice to the settings key and default it has always had, and checks how
 * PlayerChoices stores each kind of value. Each table pairs a choice with the key string and
 * fallback it must keep. One template walks each table and collects keys into a set shared by all
 * three tables, so a key repeated anywhere fails. A second test requires each key action's kept
 * choice to be one of the number choices, with a fallback no other action uses. The last test
 * drives PlayerChoices over a fake GUI and reads its settings maps directly.
 */
#include "app/choices/kept_choices.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/choices/player_choices.h"
#include "app/play/key_bindings.h"
#include "support/fake_gui.h"

namespace apptest {
namespace {

using app::Choice;
namespace choice = app::choice;

// Holds a reference, not a copy, so the key-action test below can compare the choice's address
// with the one a key action gives back.
template <class Value>
struct Declared {
  const Choice<Value>& choice;
  const char* key;  // as every settings.ini written so far names it
  Value fallback;
};

const Declared<bool> onOffChoices[] = {
    {choice::noGuessBoards, "noGuess", false},   {choice::keyboardPlay, "keyboardPlay", false},
    {choice::pointerKeys, "pointerKeys", true},  {choice::showFigures, "showFigures", true},
    {choice::liveFigures, "liveFigures", false},
};

// Fallbacks are compared as plain ints, so any change to a declared key code or to the bit
// combined into keyFlagSecond fails the test.
const Declared<int> numberChoices[] = {
    {choice::zoom, "zoom", 1},
    {choice::customWidth, "custom/width", 30},
    {choice::customHeight, "custom/height", 16},
    {choice::customMines, "custom/mines", 99},
    {choice::keyCursorLeft, "keyCursorLeft", 37},
    {choice::keyCursorUp, "keyCursorUp", 38},
    {choice::keyCursorRight, "keyCursorRight", 39},
    {choice::keyCursorDown, "keyCursorDown", 40},
    {choice::keyOpen, "keyOpen", 'Z'},
    {choice::keyFlag, "keyFlag", 'X'},
    {choice::keyOpenSecond, "keyOpenSecond", 32},
    {choice::keyOpenThird, "keyOpenThird", 13},
    {choice::keyFlagSecond, "keyFlagSecond", 0x10000 | 32},
    {choice::keyRecentre, "keyRecentre", 36},
};

// The theme falls back to an empty string_view, which is compared by content.
const Declared<std::string_view> textChoices[] = {{choice::theme, "theme", ""}};

// The array reference lets the template deduce each table's length, so no table needs a separate
// count.
template <class Value, std::size_t count>
void expectAsEverWritten(const Declared<Value> (&table)[count], std::set<std::string_view>& keys) {
  for (const Declared<Value>& declared : table) {
    // Wrapping the key in string_view compares the characters, not the pointer.
    EXPECT_EQ(std::string_view(declared.choice.key), declared.key);
    EXPECT_EQ(declared.choice.fallback, declared.fallback) << declared.key;
    // insert's second member is false when the key is already in the set, and the set lives across
    // all three calls, so a key repeated in another table also fails.
    EXPECT_TRUE(keys.insert(declared.choice.key).second) << declared.key << " is declared twice";
  }
}

TEST(KeptChoices, KeepTheirKeysAndDefaultsAndNoKeyIsDeclaredTwice) {
  std::set<std::string_view> keys;
  expectAsEverWritten(onOffChoices, keys);
  expectAsEverWritten(numberChoices, keys);
  expectAsEverWritten(textChoices, keys);
}

TEST(KeptChoices, EveryPlayersKeyIsOneOfThemWithADefaultOfItsOwn) {
  // Membership is by address, so a key action whose kept choice is a separate object with the same
  // key string still fails.
  std::set<const Choice<int>*> declared;
  for (const Declared<int>& number : numberChoices) declared.insert(&number.choice);
  std::set<int> defaults;
  // Every index below keyActionCount is cast to KeyAction, so each action is checked once.
  for (std::size_t i = 0; i < app::keyActionCount; ++i) {
    const Choice<int>& kept = app::keyActionInfo(static_cast<app::KeyAction>(i)).kept;
    EXPECT_TRUE(declared.count(&kept)) << kept.key;
    // A fallback that two actions share fails here, so no two actions start on the same key.
    EXPECT_TRUE(defaults.insert(kept.fallback).second) << kept.key;
  }
}

// On and off are written as 1 and 0, and any other number read back is on, as
// the game has always kept them.
TEST(PlayerChoices, KeepEachKindOfChoiceInItsOwnEncoding) {
  fake::FakeGui fake;
  app::PlayerChoices choices(fake);
  // Nothing is stored yet, so each get returns the declared fallback: on, 99 and an empty theme.
  EXPECT_TRUE(choices.get(choice::pointerKeys));
  EXPECT_EQ(choices.get(choice::customMines), 99);
  EXPECT_EQ(choices.get(choice::theme), "");
  EXPECT_TRUE(fake.settings.empty() && fake.textSettings.empty()) << "reading writes nothing";

  choices.set(choice::pointerKeys, false);
  choices.set(choice::liveFigures, true);
  choices.set(choice::customMines, 64);
  choices.set(choice::theme, "dark");
  // set writes through at once: false is stored as 0, true as 1, and numbers as they are.
  EXPECT_EQ(fake.settings["pointerKeys"], 0);
  EXPECT_EQ(fake.settings["liveFigures"], 1);
  EXPECT_EQ(fake.settings["custom/mines"], 64);
  EXPECT_EQ(fake.textSettings["theme"], "dark");

  // 7 is written straight into the fake's settings, and get reads it as on, because any nonzero
  // number reads as on.
  fake.settings["keyboardPlay"] = 7;
  EXPECT_TRUE(choices.get(choice::keyboardPlay));
  EXPECT_FALSE(choices.get(choice::pointerKeys));
  EXPECT_EQ(choices.get(choice::theme), "dark");
}

}  // namespace
}  // namespace apptest
