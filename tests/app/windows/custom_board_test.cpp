#include <gtest/gtest.h>

#include <vector>

#include "app/choices/kept_choices.h"
#include "app/shell/menus.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

class CustomBoardTest : public ShellTest {
 protected:
  app::CustomBoardDialog& dialog() { return app->customBoardDialog(); }
  int value(gui::GadgetId field) const { return fake.number(field); }
  void choose(int tag) {
    fake.chooseMenu(tag);
    passes();
  }
  void enter(gui::GadgetId field, int number) {
    fake.enterNumber(field, number);
    passes();
  }
};

TEST_F(CustomBoardTest, TheItemSitsAfterTheBoardsAboveTheRulesSeparator) {
  const std::vector<gui::GadgetId> items = fake.children(app->menus().classicMenu);
  ASSERT_EQ(items.size(), 15u) << "the original items, then a separator, Ranked boards and the figures items, "
                                  "a separator, Play board by ID and Daily board";
  EXPECT_EQ(fake.gadget(items[4]).tag, app::TagClassicNoGuess);
  EXPECT_EQ(fake.gadget(items[5]).tag, app::TagClassicCustom);
  EXPECT_EQ(fake.gadget(items[6]).text, "");
  EXPECT_EQ(fake.gadget(items[7]).tag, app::TagClassicRules);
  EXPECT_EQ(fake.gadget(items[8]).text, "");
}

TEST_F(CustomBoardTest, SidesStayWithinTheirLimitsAndTheMineLimitFollowsThem) {
  choose(app::TagClassicCustom);
  ASSERT_TRUE(fake.gadgetVisible(dialog().window()));
  enter(dialog().widthField(), 500);
  EXPECT_EQ(value(dialog().widthField()), 200);
  enter(dialog().heightField(), 2);
  EXPECT_EQ(value(dialog().heightField()), 5);
  EXPECT_EQ(fake.gadget(dialog().minesLimits()).text, "1 to 796");
  enter(dialog().minesField(), 0);
  EXPECT_EQ(value(dialog().minesField()), 1);
  enter(dialog().widthField(), 9);
  EXPECT_EQ(fake.gadget(dialog().minesLimits()).text, "1 to 32");
}

// Typing a number goes through the values of its first digits; a side the
// player has half typed must not cost the mines they chose.
struct TypingCase {
  const char* what;
  int width, height, mines;
  bool intoWidth;
  std::vector<int> typed;  // the field's value after each key
};

TEST_F(CustomBoardTest, TheMinesTypedStayWhileASideIsTyped) {
  const TypingCase cases[] = {
      {"50 into the width of 30 x 16 x 99", 30, 16, 99, true, {5, 50}},
      {"100 into the height of 50 x 40 x 1900", 50, 40, 1900, false, {10, 100}},
  };
  choose(app::TagClassicCustom);
  for (const TypingCase& c : cases) {
    enter(dialog().widthField(), c.width);
    enter(dialog().heightField(), c.height);
    enter(dialog().minesField(), c.mines);
    for (const int typed : c.typed) enter(c.intoWidth ? dialog().widthField() : dialog().heightField(), typed);
    EXPECT_EQ(value(dialog().minesField()), c.mines) << c.what;
  }
}

TEST_F(CustomBoardTest, TheDensityIsShownOfTheBoardOKWouldStart) {
  choose(app::TagClassicCustom);
  EXPECT_EQ(fake.gadget(dialog().density()).text, "Density: 20.6 %") << "30 x 16 x 99 at first";
  enter(dialog().minesField(), 240);
  EXPECT_EQ(fake.gadget(dialog().density()).text, "Density: 50.0 %");
  enter(dialog().widthField(), 5);
  EXPECT_EQ(fake.gadget(dialog().density()).text, "Density: 75.0 % (60 mines)");
}

TEST_F(CustomBoardTest, OKPlaysAtMostTheMinesTheBoardTakesAndRemembersThat) {
  choose(app::TagClassicCustom);
  enter(dialog().minesField(), 500);
  enter(dialog().widthField(), 9);
  enter(dialog().heightField(), 9);
  fake.click(dialog().okButton());
  passes();
  EXPECT_EQ(app->currentGame().totalmines, 64);
  EXPECT_EQ(fake.settings[app::choice::customMines.key], 64);
}

TEST_F(CustomBoardTest, OKStartsTheBoardRemembersItAndF2ReplaysIt) {
  choose(app::TagClassicCustom);
  enter(dialog().widthField(), 40);
  enter(dialog().heightField(), 25);
  enter(dialog().minesField(), 150);
  fake.click(dialog().okButton());
  passes();
  EXPECT_FALSE(fake.gadgetVisible(dialog().window()));
  const auto expectBoard = [this] {
    const game::minesweeperindex& game = app->currentGame();
    EXPECT_EQ(game.gamemode, game::modeClassic);
    EXPECT_EQ(game.totalwidth, 40);
    EXPECT_EQ(game.totalheight, 25);
    EXPECT_EQ(game.totalmines, 150);
  };
  expectBoard();
  choose(app::TagStartNewGame);
  expectBoard();

  restartApp();
  choose(app::TagClassicCustom);
  EXPECT_EQ(value(dialog().widthField()), 40);
  EXPECT_EQ(value(dialog().heightField()), 25);
  EXPECT_EQ(value(dialog().minesField()), 150);
}

TEST_F(CustomBoardTest, CancelAndTheCloseBoxChangeNothing) {
  const game::minesweeperindex* before = &app->currentGame();
  choose(app::TagClassicCustom);
  enter(dialog().widthField(), 77);
  fake.click(dialog().cancelButton());
  passes();
  EXPECT_FALSE(fake.gadgetVisible(dialog().window()));
  choose(app::TagClassicCustom);
  fake.closeWindow(dialog().window());
  passes();
  EXPECT_FALSE(fake.gadgetVisible(dialog().window()));
  EXPECT_EQ(&app->currentGame(), before);
  EXPECT_TRUE(fake.settings.empty());
}

}  // namespace
}  // namespace apptest
