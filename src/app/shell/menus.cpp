#include "app/shell/menus.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "app/shell/theme_choice.h"

namespace app {
namespace {

struct Item {
  const char* text;  // empty: a separator
  int tag;
  int hotKey = 0;
  int secondHotKey = 0;
};

std::string withoutMnemonic(std::string text) {
  if (const std::size_t at = text.find('&'); at != std::string::npos) text.erase(at, 1);
  return text;
}

void recordHotKeys(Menus& menus, const Item& item) {
  for (const int key : {item.hotKey, item.secondHotKey})
    if (key != 0) menus.hotKeys.push_back({key, item.tag, withoutMnemonic(item.text)});
}

void addItems(gui::Gui& gui, gui::GadgetId menu, std::initializer_list<Item> items, Menus& menus) {
  for (const Item& item : items) {
    const gui::GadgetId id = gui.createMenu(item.text, item.tag, menu, item.hotKey, item.secondHotKey);
    if (item.tag != 0) menus.items[item.tag] = id;
    recordHotKeys(menus, item);
  }
}

gui::GadgetId buildMenu(gui::Gui& gui, gui::GadgetId mainWindow, const char* title, std::initializer_list<Item> items,
                        Menus& menus) {
  const gui::GadgetId menu = gui.createMenu(title, 0, mainWindow);
  addItems(gui, menu, items, menus);
  return menu;
}

void buildThemeMenu(gui::Gui& gui, Menus& menus) {
  gui.createMenu("", 0, menus.commandsMenu);
  menus.themeMenu = gui.createSubmenu("&Theme", menus.commandsMenu);
  std::vector<gui::GadgetId> items;
  for (render::ThemeId id : render::allThemes) {
    const gui::GadgetId item = gui.createMenu(themeMenuText(id), themeTag(id), menus.themeMenu);
    menus.items[themeTag(id)] = item;
    items.push_back(item);
  }
  gui.groupMenuItems(items);
}

// After the original items: the Theme submenu, then the other added
// commands; Keyboard play is switched on and off, so it carries a check
// mark. Statistics has no letter: every one of its letters is taken in this
// menu.
void buildAddedCommands(gui::Gui& gui, Menus& menus) {
  buildThemeMenu(gui, menus);
  addItems(gui, menus.commandsMenu,
           {
               {"", 0},
               {"&Hint", TagHint, 'H'},
               {"&Keyboard play", TagKeyboardPlay, gui::KeyF6},
               {"Statistics...", TagStatistics, gui::KeyF5},
               {"Open repla&y...", TagOpenReplay},
               {"E&xport replay...", TagExportReplay},
               {"Lea&ve replay", TagLeaveReplay},
               {"Replay &guesses...", TagReplayGuesses},
               {"Copy boar&d ID", TagCopyBoardId},
           },
           menus);
  gui.setMenuItemChecked(menus.items[TagKeyboardPlay], false);
}

// After the original items: the boards every competition program shares,
// and the figures line under the board.
void buildRankedMenu(gui::Gui& gui, Menus& menus) {
  gui.createMenu("", 0, menus.classicMenu);
  menus.rankedMenu = gui.createSubmenu("&Ranked boards", menus.classicMenu);
  for (const Item& item : {Item{"&Beginner 8 x 8 / 10", TagRankedBeginner},
                           Item{"&Intermediate 16 x 16 / 40", TagRankedIntermediate},
                           Item{"&Expert 30 x 16 / 99", TagRankedExpert}}) {
    menus.items[item.tag] = gui.createMenu(item.text, item.tag, menus.rankedMenu);
  }
  menus.items[TagShowFigures] = gui.createMenu("Show game &figures", TagShowFigures, menus.classicMenu);
  menus.items[TagLiveFigures] = gui.createMenu("Show li&ve figures", TagLiveFigures, menus.classicMenu);
}

// After those: boards chosen rather than dealt, whose times stay out of the best times.
void buildChosenBoardsMenu(gui::Gui& gui, Menus& menus) {
  gui.createMenu("", 0, menus.classicMenu);
  menus.items[TagPlayById] = gui.createMenu("Play board by &ID...", TagPlayById, menus.classicMenu);
  menus.dailyMenu = gui.createSubmenu("&Daily board", menus.classicMenu);
  for (const Item& item : {Item{"&Beginner", TagDailyBeginner}, Item{"&Intermediate", TagDailyBeginner + 1},
                           Item{"&Expert", TagDailyBeginner + 2}}) {
    menus.items[item.tag] = gui.createMenu(item.text, item.tag, menus.dailyMenu);
  }
}

}  // namespace

std::vector<MenuKey> menuKeys(const Menus& menus) {
  std::vector<MenuKey> keys;
  for (const MenuHotKey& hotKey : menus.hotKeys) {
    Command command = Command::Menu;
    if (hotKey.tag == TagRecentre) command = Command::Recentre;
    if (hotKey.tag == TagPause) command = Command::Pause;
    if (hotKey.tag == TagHint) command = Command::Hint;
    keys.push_back({hotKey.key, hotKey.tag, command});
  }
  return keys;
}

Menus buildMenus(gui::Gui& gui, gui::GadgetId mainWindow) {
  Menus menus;
  // Letters for the keyboard: the original items keep theirs, the added ones
  // take letters no other item of their menu uses (T stays free for a theme menu).
  menus.commandsMenu = buildMenu(gui, mainWindow, "&Commands",
                                 {
                                     {"&Start new game", TagStartNewGame, gui::KeyF2, gui::withCtrl('N')},
                                     {"Continue &last game", TagContinue, gui::KeyF3},
                                     {"&Pause", TagPause, 'P', gui::KeyPause},
                                     {"", 0},
                                     {"&Re-center", TagRecentre, gui::KeySpace},
                                     {"Zoom i&n", TagZoomIn, gui::withCtrl(gui::KeyAdd), gui::withCtrl(gui::KeyEquals)},
                                     {"&Zoom out", TagZoomOut, gui::withCtrl(gui::KeyMinus)},
                                     {"Act&ual size", TagActualSize, gui::withCtrl('0')},
                                     {"", 0},
                                     {"&Options", TagOptions},
                                     {"&Best times...", TagBestTimes, gui::KeyF4},
                                     {"&Instructions", TagInstructions},
                                     {"&Controls info", TagControls, gui::KeyF1},
                                     {"&About", TagAbout},
                                     {"", 0},
                                     {"&Exit", TagExit, gui::withCtrl('Q')},
                                 },
                                 menus);
  buildAddedCommands(gui, menus);
  menus.gameMenu = buildMenu(gui, mainWindow, "&Game",
                             {
                                 {"&Infinite: Beginner", TagInfiniteBeginner},
                                 {"&Infinite: Normal", TagInfiniteNormal},
                                 {"", 0},
                                 {"&Game mode rules", TagInfiniteRules},
                             },
                             menus);
  menus.classicMenu = buildMenu(gui, mainWindow, "&Classic",
                                {
                                    {"&Classic: Beginner", TagClassicBeginner},
                                    {"&Classic: Intermediate", TagClassicIntermediate},
                                    {"&Classic: Expert", TagClassicExpert},
                                    {"&Classic: Wrap-around", TagClassicWrapAround},
                                    {"&No-guess boards", TagClassicNoGuess},
                                    {"C&ustom...", TagClassicCustom},
                                    {"", 0},
                                    {"&Game mode rules", TagClassicRules},
                                },
                                menus);
  buildRankedMenu(gui, menus);
  buildChosenBoardsMenu(gui, menus);
  gui.updateWindowMenu(mainWindow);
  return menus;
}

}  // namespace app
