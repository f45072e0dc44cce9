#include "app/menus.h"

#include <initializer_list>

namespace app {
namespace {

struct Item {
  const char* text;  // empty: a separator
  int tag;
  int hotKey = 0;
  gui::GadgetId* made = nullptr;  // where to keep the item's id
};

gui::GadgetId buildMenu(gui::Gui& gui, gui::GadgetId mainWindow, const char* title, std::initializer_list<Item> items) {
  const gui::GadgetId menu = gui.createMenu(title, 0, mainWindow);
  for (const Item& item : items) {
    const gui::GadgetId made = gui.createMenu(item.text, item.tag, menu, item.hotKey);
    if (item.made) *item.made = made;
  }
  return menu;
}

}  // namespace

Menus buildMenus(gui::Gui& gui, gui::GadgetId mainWindow) {
  Menus menus;
  menus.commandsMenu = buildMenu(gui, mainWindow, "&Commands",
                                 {
                                     {"&Start new game", TagStartNewGame, gui::KeyF2},
                                     {"", 0},
                                     {"&Re-center", TagRecentre, gui::KeySpace},
                                     {"", 0},
                                     {"&Options", TagOptions},
                                     {"&Instructions", TagInstructions},
                                     {"&Controls info", TagControls},
                                     {"&About", TagAbout},
                                     {"", 0},
                                     {"&Exit", TagExit},
                                 });
  menus.gameMenu = buildMenu(gui, mainWindow, "&Game",
                             {
                                 {"&Infinite: Beginner", TagInfiniteBeginner},
                                 {"&Infinite: Normal", TagInfiniteNormal},
                                 {"", 0},
                                 {"&Game mode rules", TagInfiniteRules},
                             });
  menus.classicMenu = buildMenu(gui, mainWindow, "&Classic",
                                {
                                    {"&Classic: Beginner", TagClassicBeginner},
                                    {"&Classic: Intermediate", TagClassicIntermediate},
                                    {"&Classic: Expert", TagClassicExpert},
                                    {"&Classic: Wrap-around", TagClassicWrapAround},
                                    {"&No-guess boards", TagClassicNoGuess, 0, &menus.noGuessItem},
                                    {"", 0},
                                    {"&Game mode rules", TagClassicRules},
                                });
  gui.updateWindowMenu(mainWindow);
  return menus;
}

}  // namespace app
