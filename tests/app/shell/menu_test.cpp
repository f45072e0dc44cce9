/*
 * Checks the menus the shell builds and what choosing their items does. The checks cover each
 * item's text, tag and hot keys, mnemonic letters, and the menu bar's order and separators, then
 * the effect on the game, the view and the notices. MenuTest's choose() emits a menu choice and
 * runs one pass, and expectClassic() compares the current game's mode, size and mine count. A
 * parameterised suite gives startClassicGame out-of-range numbers and checks the game and the
 * session's board kind against the limited ones. Two plain tests read the composed help texts with
 * no shell at all.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "app/shell/menus.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

// A second hot key of 0 means the item has only one hot key.
struct MenuItemCase {
  int tag;
  const char* text;
  int hotKey, secondHotKey;
};

TEST_F(ShellTest, TheMenusHoldEveryItemWithItsTagAndHotKeys) {
  const MenuItemCase items[] = {
      {app::TagStartNewGame, "&Start new game", gui::KeyF2, gui::withCtrl('N')},
      {app::TagContinue, "Continue &last game", gui::KeyF3, 0},
      {app::TagPause, "&Pause", 'P', gui::KeyPause},
      {app::TagBestTimes, "&Best times...", gui::KeyF4, 0},
      {app::TagRecentre, "&Re-center", gui::KeySpace, 0},
      {app::TagOptions, "&Options", 0, 0},
      {app::TagInstructions, "&Instructions", 0, 0},
      {app::TagControls, "&Controls info", gui::KeyF1, 0},
      {app::TagAbout, "&About", 0, 0},
      {app::TagExit, "&Exit", gui::withCtrl('Q'), 0},
      {app::TagInfiniteBeginner, "&Infinite: Beginner", 0, 0},
      {app::TagInfiniteNormal, "&Infinite: Normal", 0, 0},
      {app::TagInfiniteRules, "&Game mode rules", 0, 0},
      {app::TagClassicBeginner, "&Classic: Beginner", 0, 0},
      {app::TagClassicIntermediate, "&Classic: Intermediate", 0, 0},
      {app::TagClassicExpert, "&Classic: Expert", 0, 0},
      {app::TagClassicWrapAround, "&Classic: Wrap-around", 0, 0},
      {app::TagClassicNoGuess, "&No-guess boards", 0, 0},
      {app::TagClassicCustom, "C&ustom...", 0, 0},
      {app::TagClassicRules, "&Game mode rules", 0, 0},
      {app::TagRankedBeginner, "&Beginner 8 x 8 / 10", 0, 0},
      {app::TagRankedIntermediate, "&Intermediate 16 x 16 / 40", 0, 0},
      {app::TagRankedExpert, "&Expert 30 x 16 / 99", 0, 0},
      {app::TagShowFigures, "Show game &figures", 0, 0},
      {app::TagLiveFigures, "Show li&ve figures", 0, 0},
  };
  for (const MenuItemCase& item : items) {
    const gui::GadgetId id = fake.menuItem(item.tag);
    // A lookup result of 0 means no item carries this tag, so the checks that follow would be
    // meaningless.
    ASSERT_NE(id, 0) << item.text;
    EXPECT_EQ(fake.gadget(id).text, item.text);
    EXPECT_EQ(fake.gadget(id).hotKey, item.hotKey) << item.text;
    EXPECT_EQ(fake.gadget(id).secondHotKey, item.secondHotKey) << item.text;
  }
}

// The letter after "&", lower case; 0 without one.
char mnemonic(const std::string& text) {
  const std::size_t at = text.find('&');
  // A '&' that is the last character gives 0. tolower takes the character as unsigned char,
  // because a negative char value is undefined for it.
  return at + 1 < text.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1]))) : 0;
}

// The original items share letters among themselves ("&Infinite: ...",
// "&Classic: ..."); every item added beside them has a letter of its own.
TEST_F(ShellTest, EveryAddedMenuItemHasALetterNoOtherItemOfItsMenuUses) {
  const int added[] = {app::TagContinue,   app::TagPause,      app::TagZoomIn,         app::TagZoomOut,
                       app::TagActualSize, app::TagBestTimes,  app::TagClassicNoGuess, app::TagClassicCustom,
                       app::TagOpenReplay, app::TagExportReplay, app::TagLeaveReplay, app::TagReplayGuesses,
                       app::TagRankedBeginner, app::TagRankedIntermediate, app::TagRankedExpert,
                       app::TagShowFigures, app::TagLiveFigures};
  for (const int tag : added) {
    const fake::Gadget& item = fake.gadget(fake.menuItem(tag));
    const char letter = mnemonic(item.text);
    ASSERT_NE(letter, 0) << item.text;
    // Compares against every sibling in the same menu, skipping the item by its tag. Separators
    // have empty text, get 0 and never match a real letter.
    for (const gui::GadgetId other : fake.children(item.parent)) {
      if (fake.gadget(other).tag == tag) continue;
      EXPECT_NE(mnemonic(fake.gadget(other).text), letter) << item.text << " and " << fake.gadget(other).text;
    }
  }
}

TEST_F(ShellTest, TheMenuBarHasThreeMenusInOrderWithTheirSeparators) {
  std::vector<std::string> titles;
  std::vector<std::size_t> separators;
  for (const gui::GadgetId menu : fake.children(app->mainWindow())) {
    if (fake.gadget(menu).kind != fake::GadgetKind::Menu) continue;
    titles.push_back(fake.gadget(menu).text);
    std::size_t count = 0;
    // A child with empty text counts as a separator.
    for (const gui::GadgetId item : fake.children(menu)) count += fake.gadget(item).text.empty() ? 1 : 0;
    separators.push_back(count);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"&Commands", "&Game", "&Classic"}));
  // Two more Commands separators set the Theme submenu apart from the
  // original items, and the other added items from both; in Classic one sets
  // the added items apart, and one more the boards chosen rather than dealt.
  EXPECT_EQ(separators, (std::vector<std::size_t>{5, 1, 3}));
}

class MenuTest : public ShellTest {
 protected:
  void choose(int tag) {
    fake.chooseMenu(tag);
    passes();
  }
  void expectClassic(int width, int height, int mines, int mode) {
    const game::minesweeperindex& game = app->currentGame();
    EXPECT_EQ(game.gamemode, mode);
    EXPECT_EQ(game.totalwidth, width);
    EXPECT_EQ(game.totalheight, height);
    EXPECT_EQ(game.totalmines, mines);
  }
};

// Start new game right after start-up keeps the level 10 infinite game, with a session origin that
// is set and shared with the game.
TEST_F(MenuTest, StartNewGameRightAfterStartUpGivesAFreshInfiniteGameAtLevelTen) {
  choose(app::TagStartNewGame);
  EXPECT_EQ(app->currentGame().gamemode, game::modeInfinite);
  EXPECT_EQ(app->currentGame().levelorigin, 10);
  EXPECT_EQ(app->session().currentOrigin(), app->currentGame().origin);
  EXPECT_NE(app->session().currentOrigin(), nullptr);
}

TEST_F(MenuTest, InfiniteNormalStartsAtFifteenAndStartNewGameKeepsIt) {
  choose(app::TagInfiniteNormal);
  EXPECT_EQ(app->currentGame().levelorigin, 15);
  // Start new game repeats the last chosen infinite level, 15, until another level is chosen.
  choose(app::TagStartNewGame);
  EXPECT_EQ(app->currentGame().gamemode, game::modeInfinite);
  EXPECT_EQ(app->currentGame().levelorigin, 15);
  choose(app::TagInfiniteBeginner);
  EXPECT_EQ(app->currentGame().levelorigin, 10);
}

TEST_F(MenuTest, ClassicPresetsBuildTheirBoards) {
  choose(app::TagClassicBeginner);
  expectClassic(9, 9, 10, game::modeClassic);
  choose(app::TagClassicIntermediate);
  expectClassic(16, 16, 40, game::modeClassic);
  choose(app::TagClassicWrapAround);
  expectClassic(12, 12, 20, game::modeClassicWrap);
}

TEST_F(MenuTest, StartNewGameAfterExpertGivesThirtyByFifteenWithNinetyNineMines) {
  choose(app::TagClassicExpert);
  expectClassic(30, 15, 99, game::modeClassic);
  choose(app::TagStartNewGame);
  expectClassic(30, 15, 99, game::modeClassic);
  // No mines are placed yet, so this is a new board and not the expert game carried over.
  EXPECT_EQ(app->currentGame().minesplaced, 0) << "a fresh board";
}

TEST_F(MenuTest, ReCenterPutsTheViewBack) {
  choose(app::TagClassicBeginner);
  view().scrollX = 1234.5;
  view().scrollY = -77;
  // Re-center resets both scroll values to the same fixed offsets for this 9 x 9 board, whatever
  // they held before.
  choose(app::TagRecentre);
  EXPECT_EQ(view().scrollX, -175);
  EXPECT_EQ(view().scrollY, -89);
}

TEST_F(MenuTest, OptionsOnlyShowsTheOptionsWindow) {
  const gui::GadgetId window = app->optionsDialog().window();
  fake.setStatusText(window, "kept");
  choose(app::TagOptions);
  EXPECT_TRUE(fake.gadgetVisible(window));
  // The status text set before must survive, showing that the item shows the window without
  // resetting it.
  EXPECT_EQ(fake.statusText(window), "kept");
}

TEST_F(MenuTest, HelpItemsShowTheirTexts) {
  const app::HelpTexts& texts = app->helpTexts();
  const std::pair<int, const std::string*> cases[] = {
      {app::TagInstructions, &texts.instructionsText}, {app::TagControls, &texts.controlsText},
      {app::TagAbout, &texts.aboutText},               {app::TagInfiniteRules, &texts.infiniteRulesText},
      {app::TagClassicRules, &texts.classicRulesText},
  };
  for (const auto& [tag, text] : cases) {
    fake.notices.clear();
    choose(tag);
    ASSERT_EQ(fake.notices.size(), 1u) << tag;
    // Each help item produces exactly one notice, equal to its composed text.
    EXPECT_EQ(fake.notices[0], *text) << tag;
  }
}

TEST_F(MenuTest, TheTwoGameModeRulesItemsShowDifferentTexts) {
  choose(app::TagInfiniteRules);
  choose(app::TagClassicRules);
  ASSERT_EQ(fake.notices.size(), 2u);
  EXPECT_EQ(fake.notices[0].rfind("---Infinite mode rules---\n\n", 0), 0u);
  EXPECT_EQ(fake.notices[1].rfind("---classic mode rules---\n\n", 0), 0u);
}

TEST_F(MenuTest, AnUnknownTagDoesNothing) {
  const game::minesweeperindex* before = &app->currentGame();
  // Tags 0 and 9999 match no item: the game object stays the same and no notice appears.
  choose(0);
  choose(9999);
  EXPECT_EQ(&app->currentGame(), before);
  EXPECT_TRUE(fake.notices.empty());
}

struct ClassicLimitCase {
  int32_t width, height, mines, wrap;
  int32_t wantWidth, wantHeight, wantMines, wantMode;
};

class ClassicLimitTest : public MenuTest, public ::testing::WithParamInterface<ClassicLimitCase> {};

// startClassicGame clamps its arguments, as the cases show. Width and height are held between 5
// and 200. A 5 x 5 board asking for 100 mines gets 16, a 200 x 200 board caps at 9999, and
// negative mines become 0. Any non-zero wrap, such as 7, picks the wrap mode.
TEST_P(ClassicLimitTest, StartClassicGameLimitsItsNumbers) {
  const ClassicLimitCase& c = GetParam();
  app->startClassicGame(c.width, c.height, c.mines, c.wrap);
  expectClassic(c.wantWidth, c.wantHeight, c.wantMines, c.wantMode);
  // The session's board kind must be built from the clamped numbers, not the requested ones.
  EXPECT_EQ(app->session().kind(),
            game::BoardKind::classic(c.wantWidth, c.wantHeight, c.wantMines, c.wantMode == game::modeClassicWrap));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassicLimitTest,
                         ::testing::Values(ClassicLimitCase{0, 0, 0, 0, 5, 5, 0, game::modeClassic},
                                           ClassicLimitCase{300, 7, 50, 0, 200, 7, 50, game::modeClassic},
                                           ClassicLimitCase{5, 5, 100, 0, 5, 5, 16, game::modeClassic},
                                           ClassicLimitCase{200, 200, 100000, 1, 200, 200, 9999,
                                                            game::modeClassicWrap},
                                           ClassicLimitCase{9, 9, -5, 0, 9, 9, 0, game::modeClassic},
                                           ClassicLimitCase{-2147483647 - 1, 2147483647, 10, 0, 5, 200, 10,
                                                            game::modeClassic},
                                           ClassicLimitCase{9, 9, 10, 7, 9, 9, 10, game::modeClassicWrap}));

TEST(HelpTexts, InstructionsJoinTheirPiecesWithoutAddingBreaks) {
  const std::string text = app::composeHelpTexts().instructionsText;
  EXPECT_NE(text.find("the same mine dispose!\nThe game reuses"), std::string::npos);
  // "Good luck!" is ten characters long, so this checks that the text ends with it and nothing
  // follows.
  EXPECT_EQ(text.rfind("Good luck!"), text.size() - 10);
}

TEST(HelpTexts, AboutNamesTheGameAndVersionThenAnEMailLineAndAWebLineButNoPersonAddressOrSite) {
  const std::string text = app::composeHelpTexts().aboutText;
  // The version macro joins the literal around it at compile time, so the heading is one string.
  const std::string heading = "Minesweeper Orlendis Demo\nVersion " MOS_GAME_VERSION "\n\n";
  ASSERT_EQ(text.rfind(heading, 0), 0u) << text;
  EXPECT_NE(std::string(MOS_GAME_VERSION).find('.'), std::string::npos) << "the project's major.minor version";
  // An E-Mail line must follow the heading directly, then a Web line that is the last line. No
  // '@', "http" or "www" may appear anywhere.
  EXPECT_EQ(text.find("E-Mail: ", heading.size()), heading.size());
  const std::size_t lineBreak = text.find('\n', heading.size());
  ASSERT_NE(lineBreak, std::string::npos);
  EXPECT_EQ(text.find("Web: ", lineBreak + 1), lineBreak + 1);
  EXPECT_EQ(text.find('\n', lineBreak + 1), std::string::npos);
  EXPECT_EQ(text.find('@'), std::string::npos);
  EXPECT_EQ(text.find("http"), std::string::npos);
  EXPECT_EQ(text.find("www"), std::string::npos);
}

}  // namespace
}  // namespace apptest
