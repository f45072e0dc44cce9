#pragma once
// The main window's menu bar: three menus whose items raise menu actions
// carrying their tags.
#include "platform/gui/gui.h"

namespace app {

enum MenuTag : int {
  TagStartNewGame = 10,
  TagRecentre = 11,
  TagOptions = 20,
  TagInstructions = 21,
  TagControls = 22,
  TagAbout = 23,
  TagExit = 30,
  TagInfiniteBeginner = 100,
  TagInfiniteNormal = 101,
  TagInfiniteRules = 111,
  TagClassicBeginner = 200,
  TagClassicIntermediate = 201,
  TagClassicExpert = 202,
  TagClassicWrapAround = 203,
  TagClassicNoGuess = 205,
  TagClassicRules = 211,
};

struct Menus {
  gui::GadgetId commandsMenu = 0, gameMenu = 0, classicMenu = 0;
  gui::GadgetId noGuessItem = 0;  // checkable
};

// Builds the menus and refreshes the window's menu bar.
Menus buildMenus(gui::Gui& gui, gui::GadgetId mainWindow);

}  // namespace app
