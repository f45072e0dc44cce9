// The Classic menu's "No-guess boards": a check mark remembered per user that
// makes every classic board open from its first click without a guess.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/choices/kept_choices.h"
#include "app/windows/help_texts.h"
#include "app/shell/menus.h"
#include "game/board/mine_field.h"
#include "game/noguess/placement.h"
#include "game/noguess/solver.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

// Each helper drives the fake toolkit and then runs enough passes of the shell's loop for the
// effect to be seen before the next check.
class NoGuessOption : public ShellTest {
 protected:
  gui::GadgetId item() const { return fake.menuItem(app::TagClassicNoGuess); }
  // A nonzero state on the menu gadget means its check mark is shown.
  bool checked() const { return fake.gadget(item()).state != 0; }
  void choose(int tag) {
    fake.chooseMenu(tag);
    passes();
  }
  // A left click on the canvas centre, which a fresh board puts on its middle
  // cell: (15, 7) of an expert board. The loop takes one event per pass and
  // acts on the pass after the release.
  void clickCentre() {
    // 247 and 161 are half of the 494 by 323 canvas size that the zoom tests check.
    moveMouse(247, 161);
    emit(gui::MouseDown, gui::ButtonLeft);
    emit(gui::MouseUp, gui::ButtonLeft);
    // Three events take three passes and the click is acted on in the fourth.
    passes(4);
  }
  // Copies the current game's mine layout into a MineField that the solver can run on.
  game::MineField mines() { return game::mineLayoutOf(app->currentGame()); }
  // Counts only notices equal to the not-found text, so a repeated notice shows as a count above
  // one.
  long noticesOfNotFound() const { return std::count(fake.notices.begin(), fake.notices.end(), app::noGuessNotFoundText); }
};

// The item must be fifth in the Classic submenu, right after Wrap-around. The missing key shows
// that the default is not written.
TEST_F(NoGuessOption, TheItemFollowsTheFourBoardsUncheckedAndTogglesRemembered) {
  const std::vector<gui::GadgetId> classic = fake.children(fake.gadget(item()).parent);
  ASSERT_GE(classic.size(), 5u);
  EXPECT_EQ(classic[3], fake.menuItem(app::TagClassicWrapAround));
  EXPECT_EQ(classic[4], item());
  EXPECT_EQ(fake.gadget(item()).text, "&No-guess boards");
  EXPECT_TRUE(fake.gadget(item()).checkable);
  EXPECT_FALSE(checked());
  EXPECT_EQ(fake.settings.count(app::choice::noGuessBoards.key), 0u) << "nothing is written before the player chooses";

  // The second choice stores 0 instead of removing the key.
  choose(app::TagClassicNoGuess);
  EXPECT_TRUE(checked());
  EXPECT_TRUE(app->session().noGuessBoards());
  EXPECT_EQ(fake.settings[app::choice::noGuessBoards.key], 1);
  choose(app::TagClassicNoGuess);
  EXPECT_FALSE(checked());
  EXPECT_FALSE(app->session().noGuessBoards());
  EXPECT_EQ(fake.settings[app::choice::noGuessBoards.key], 0);
}

TEST_F(NoGuessOption, TheRememberedChoiceIsCheckedAtStartUp) {
  // A second toolkit with 1 already stored stands for a later start, so the check mark can only
  // come from the stored value.
  fake::FakeGui next;
  next.settings[app::choice::noGuessBoards.key] = 1;
  app::GameApp started(next);
  started.startUp();
  EXPECT_TRUE(started.session().noGuessBoards());
  EXPECT_EQ(next.gadget(next.menuItem(app::TagClassicNoGuess)).state, 1);
}

TEST_F(NoGuessOption, AnExpertGameOpensFromTheFirstClickWithoutAGuessAndF2KeepsIt) {
  choose(app::TagClassicNoGuess);
  choose(app::TagClassicExpert);
  // The second round is started by TagStartNewGame after the clock moves on, so the new board gets
  // a different layout and must also be solvable.
  for (int game = 0; game < 2; ++game) {
    EXPECT_EQ(app->currentGame().noguess, 1) << game;
    clickCentre();
    ASSERT_EQ(app->currentGame().go, 1) << game;
    EXPECT_EQ(app->currentGame().gameover, 0);
    // A clicked cell with no mines around it opens an area, not a single number.
    EXPECT_EQ(classicCell(15, 7).minearound, 0);
    const game::MineField field = mines();
    EXPECT_EQ(field.mineCount(), 99);
    // The solver runs apart from the shell on the copied layout and must clear the board from (15,
    // 7) without a guess.
    EXPECT_TRUE(game::NoGuessSolver(field.shape).solve(field, 15, 7)) << game;
    EXPECT_EQ(app->currentGame().noguess, 1);
    fake.now += 1;  // another clock, another board
    choose(app::TagStartNewGame);
  }
  EXPECT_EQ(noticesOfNotFound(), 0);
}

// The flag follows the option only while a classic board still waits for its first click. The
// infinite Beginner board gets 0, the Wrap-around board gets 1, and after a click, unchecking
// leaves 1.
TEST_F(NoGuessOption, ItReachesAClassicBoardStillWaitingForItsFirstClickButNoInfiniteGame) {
  choose(app::TagClassicBeginner);
  choose(app::TagClassicNoGuess);
  EXPECT_EQ(app->currentGame().noguess, 1);
  choose(app::TagInfiniteBeginner);
  EXPECT_EQ(app->currentGame().noguess, 0);
  choose(app::TagClassicWrapAround);
  EXPECT_EQ(app->currentGame().noguess, 1);
  clickCentre();
  choose(app::TagClassicNoGuess);
  EXPECT_EQ(app->currentGame().noguess, 1) << "a board in play keeps how its mines were placed";
}

// Every clock reading 1 ms later, so the two seconds pass within the search:
// the board is too dense for any no-guess layout.
TEST_F(NoGuessOption, ATooDenseBoardIsPlayedAsUsualAndSaidOnce) {
  choose(app::TagClassicNoGuess);
  // 406 mines in 30 × 15 = 450 cells leave 44 safe cells.
  app->startClassicGame(30, 15, 406, 0);
  fake.tickPerRead = 1;
  clickCentre();
  // Reset right after the click, so later passes read a clock that stands still.
  fake.tickPerRead = 0;
  const game::minesweeperindex& game = app->currentGame();
  ASSERT_EQ(game.go, 1);
  // The flag falls back to 0 while the board still gets all 406 mines.
  EXPECT_EQ(game.noguess, 0);
  EXPECT_EQ(mines().mineCount(), 406);
  EXPECT_EQ(noticesOfNotFound(), 1);
  EXPECT_FALSE(fake.gadgetVisible(app->pleaseWaitWindow().window()));
  // Five more passes must not repeat the notice.
  passes(5);
  EXPECT_EQ(noticesOfNotFound(), 1);
  EXPECT_TRUE(app->session().noGuessBoards()) << "the option stays on for the next board";
}

TEST_F(NoGuessOption, OffTheDesignsPlacementIsKeptForTheSameClock) {
  app->startClassicGame(30, 15, 99, 0);
  const uint32_t created = fake.now;
  clickCentre();
  // A reference game with a clock that returns the same reading places its mines around (15, 7),
  // the cell the centre click opened.
  auto reference = game::minesweeper::newgameclassic(30, 15, 99, 0, {[created] { return created; }, nullptr, std::nullopt});
  reference->placeminesclassic(15, 7);
  const game::MineField field = mines();
  for (int32_t y = 0; y < 15; ++y) {
    for (int32_t x = 0; x < 30; ++x) {
      // The board is split into 5 × 5 chunks. Cell (17, 8) is in chunk (3, 1) at (2, 3), and in
      // the row-major field it is index 8 × 30 + 17 = 257.
      ASSERT_EQ(field.mines[static_cast<size_t>(y * 30 + x)],
                reference->getgrid(x / 5, y / 5)->map[x % 5][y % 5].mine)
          << x << "," << y;
    }
  }
  EXPECT_EQ(app->currentGame().noguess, 0);
}

}  // namespace
}  // namespace apptest
