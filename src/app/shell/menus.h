#pragma once
// The main window's menu bar: three menus whose items raise menu actions
// carrying their tags.
#include <map>
#include <string>
#include <vector>

#include "app/play/key_map.h"
#include "platform/gui/gui.h"

namespace app {

enum MenuTag : int {
  TagStartNewGame = 10,
  TagRecentre = 11,
  TagContinue = 15,
  TagZoomIn = 12,
  TagZoomOut = 13,
  TagActualSize = 14,
  TagPause = 16,
  TagOptions = 20,
  TagInstructions = 21,
  TagControls = 22,
  TagAbout = 23,
  TagBestTimes = 24,
  TagHint = 25,
  TagStatistics = 26,
  TagExit = 30,
  TagThemeClassic = 40,
  TagKeyboardPlay = 60,  // then one tag per theme, in the order of render::allThemes
  TagInfiniteBeginner = 100,
  TagInfiniteNormal = 101,
  TagInfiniteRules = 111,
  TagClassicBeginner = 200,
  TagClassicIntermediate = 201,
  TagClassicExpert = 202,
  TagClassicWrapAround = 203,
  TagClassicCustom = 204,
  TagClassicNoGuess = 205,
  TagClassicRules = 211,
  TagOpenReplay = 70,
  TagExportReplay = 71,
  TagLeaveReplay = 72,
  TagReplayGuesses = 73,
  TagCopyBoardId = 74,
  TagRankedBeginner = 220,
  TagRankedIntermediate = 221,
  TagRankedExpert = 222,
  TagShowFigures = 230,
  TagLiveFigures = 231,
  TagPlayById = 232,
  TagDailyBeginner = 240,  // then intermediate and expert, in the order of game::dailyBoards

};

// A key that chooses a menu item, and the item's text without its "&".
struct MenuHotKey {
  int key;
  int tag;
  std::string text;
};

struct Menus {
  gui::GadgetId commandsMenu = 0, gameMenu = 0, classicMenu = 0;
  gui::GadgetId themeMenu = 0;  // inside commandsMenu, then the added items
  gui::GadgetId rankedMenu = 0;  // inside classicMenu
  gui::GadgetId dailyMenu = 0;   // inside classicMenu
  std::map<int, gui::GadgetId> items;  // by tag
  std::vector<MenuHotKey> hotKeys;      // every item's, as first built

  gui::GadgetId item(int tag) const {
    const auto found = items.find(tag);
    return found == items.end() ? 0 : found->second;
  }
};

// Builds the menus and refreshes the window's menu bar.
Menus buildMenus(gui::Gui& gui, gui::GadgetId mainWindow);

// The menus' hot keys as the key map reads them: Re-center, Pause and Hint
// are commands whose meaning follows the mode, every other item is itself.
std::vector<MenuKey> menuKeys(const Menus& menus);

}  // namespace app
