// A settings.ini as the game has written it so far is read back, choice by
// choice, through the one store of kept choices on the Qt binding.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/choices/kept_choices.h"
#include "app/choices/player_choices.h"
#include "platform/qt/qt_gui.h"
#include "shell_qt_support.h"
#include "support/scratch_folder.h"

namespace shellqt {
namespace {

namespace choice = app::choice;

// Every kept choice away from its default, in the layout QSettings wrote.
const char* const writtenSoFar =
    "[General]\n"
    "keyCursorDown=75\n"
    "keyCursorLeft=74\n"
    "keyCursorRight=76\n"
    "keyCursorUp=73\n"
    "keyFlag=67\n"
    "keyFlagSecond=65606\n"
    "keyOpen=86\n"
    "keyOpenSecond=66\n"
    "keyOpenThird=78\n"
    "keyRecentre=35\n"
    "keyboardPlay=1\n"
    "liveFigures=1\n"
    "noGuess=1\n"
    "pointerKeys=0\n"
    "showFigures=0\n"
    "theme=high-contrast\n"
    "zoom=3\n"
    "\n"
    "[custom]\n"
    "height=20\n"
    "mines=50\n"
    "width=40\n";

class KeptChoicesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    if (const char* set = std::getenv("XDG_CONFIG_HOME")) previousHome = set;
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    const std::filesystem::path folder = home.path() / "minesweeper-orlendis";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "settings.ini") << writtenSoFar;
    toolkit = std::make_unique<gui::QtGui>();
  }
  void TearDown() override {
    toolkit.reset();
    if (previousHome)
      ::setenv("XDG_CONFIG_HOME", previousHome->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
  }

  testsupport::ScratchFolder home;
  std::optional<std::string> previousHome;
  std::unique_ptr<gui::QtGui> toolkit;
};

TEST_F(KeptChoicesFile, AFileWrittenSoFarGivesEveryChoiceBack) {
  const app::PlayerChoices choices(*toolkit);
  const std::pair<const app::Choice<int>&, int> numbers[] = {
      {choice::zoom, 3},           {choice::customWidth, 40},   {choice::customHeight, 20},
      {choice::customMines, 50},   {choice::keyCursorLeft, 'J'}, {choice::keyCursorUp, 'I'},
      {choice::keyCursorRight, 'L'}, {choice::keyCursorDown, 'K'}, {choice::keyOpen, 'V'},
      {choice::keyFlag, 'C'},      {choice::keyOpenSecond, 'B'}, {choice::keyOpenThird, 'N'},
      {choice::keyFlagSecond, gui::withCtrl('F')}, {choice::keyRecentre, 35},
  };
  for (const auto& [kept, value] : numbers) EXPECT_EQ(choices.get(kept), value) << kept.key;
  const std::pair<const app::Choice<bool>&, bool> onOff[] = {
      {choice::keyboardPlay, true}, {choice::liveFigures, true},  {choice::noGuessBoards, true},
      {choice::pointerKeys, false}, {choice::showFigures, false},
  };
  for (const auto& [kept, on] : onOff) EXPECT_EQ(choices.get(kept), on) << kept.key;
  EXPECT_EQ(choices.get(choice::theme), "high-contrast");
}

}  // namespace
}  // namespace shellqt
