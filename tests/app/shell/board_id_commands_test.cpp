// Commands > Copy board ID and Classic > Play board by ID... / Daily board:
// the same board comes back from its ID, a bad ID is told why, and chosen
// boards are kept as such and stay out of the best times.
#include <gtest/gtest.h>

#include <vector>

#include "app/keepers/game_history.h"
#include "app/shell/menus.h"
#include "app/shell_fixture.h"
#include "game/board/board_kind.h"
#include "game/noguess/placement.h"

namespace apptest {
namespace {

class BoardIdCommands : public ShellTest {
 protected:
  // A menu choice only acts once a loop pass takes its event, so each choice is followed by one
  // pass before the test reads the game.
  void choose(int tag) {
    fake.chooseMenu(tag);
    passes();
  }
  // Collects every summary the game history holds, dropping the key each comes with; the daily
  // test reads back() as the game kept last.
  std::vector<game::GameSummary> kept() {
    std::vector<game::GameSummary> summaries;
    app::GameHistory(fake).summaries([&](uint64_t, game::GameSummary&& each) { summaries.push_back(each); });
    return summaries;
  }
};

TEST_F(BoardIdCommands, TheItemsFollowTheAddedOnes) {
  // Copy board ID must be the last child of Commands, and the Daily submenu the last child of
  // Classic, holding three entries.
  const std::vector<gui::GadgetId> commands = fake.children(app->menus().commandsMenu);
  EXPECT_EQ(commands.back(), fake.menuItem(app::TagCopyBoardId));
  EXPECT_EQ(fake.gadget(fake.menuItem(app::TagCopyBoardId)).text, "Copy boar&d ID");
  const std::vector<gui::GadgetId> classic = fake.children(app->menus().classicMenu);
  EXPECT_EQ(classic.back(), app->menus().dailyMenu);
  EXPECT_EQ(fake.gadget(fake.menuItem(app::TagPlayById)).text, "Play board by &ID...");
  EXPECT_EQ(fake.children(app->menus().dailyMenu).size(), 3u);
}

TEST_F(BoardIdCommands, ACopiedIdPlaysTheSameMinesForTheSameFirstClick) {
  choose(app::TagClassicExpert);
  choose(app::TagCopyBoardId);
  const std::string id = fake.clipboard;
  // rfind at position 0 is a starts-with test: an expert ID begins with its prefix and the board's
  // 30 x 15 size and 99 mines.
  ASSERT_EQ(id.rfind("S-30x15x99-", 0), 0u) << id;
  ASSERT_EQ(fake.notices.size(), 1u);
  clickCell(3, 4);
  const game::MineField first = game::mineLayoutOf(app->currentGame());

  // The typed ID is wrapped in spaces and a newline, which the prompt must strip. The clock is
  // moved on so the matching layout below cannot come from both boards starting at the same time.
  fake.textAnswer = "  " + id + "\n";
  fake.now += 7777;
  choose(app::TagPlayById);
  ASSERT_EQ(fake.textPrompts.size(), 1u);
  EXPECT_EQ(app->currentGame().boardOrigin.source, game::BoardSource::FromId);
  clickCell(3, 4);
  // Only the ID and the same first click at (3, 4) decide the mines, so both layouts must be
  // equal.
  EXPECT_EQ(game::mineLayoutOf(app->currentGame()).mines, first.mines);
  choose(app::TagCopyBoardId);
  EXPECT_EQ(fake.clipboard, id) << "the ID of a board played from it is that ID";
}

TEST_F(BoardIdCommands, ABadIdIsToldWhyAndCancelPlaysNothing) {
  choose(app::TagClassicBeginner);
  const game::minesweeperindex* before = &app->currentGame();
  // An empty answer stands for a cancelled prompt: the game stays the same object and no notice
  // appears.
  fake.textAnswer.reset();
  choose(app::TagPlayById);
  EXPECT_EQ(&app->currentGame(), before);
  EXPECT_TRUE(fake.notices.empty());
  // An ID whose check letters do not match is refused with one notice giving the reason, and the
  // current game is kept.
  fake.textAnswer = "S-9x9x10-1-000";
  choose(app::TagPlayById);
  EXPECT_EQ(&app->currentGame(), before);
  ASSERT_EQ(fake.notices.size(), 1u);
  EXPECT_EQ(fake.notices[0],
            "This board ID cannot be played. The board ID's check letters do not match: a character was mistyped or "
            "changed.");
}

// Copying fails with a notice on an infinite board, and on a no-guess board before its first click
// lays out the mines. After the click at (4, 4) the ID exists and starts with LN-.
TEST_F(BoardIdCommands, NoIdBeforeANoGuessBoardIsLaidOutNorOnAnInfiniteBoard) {
  choose(app::TagInfiniteBeginner);
  choose(app::TagCopyBoardId);
  choose(app::TagClassicNoGuess);
  choose(app::TagClassicBeginner);
  choose(app::TagCopyBoardId);
  EXPECT_TRUE(fake.clipboard.empty());
  ASSERT_EQ(fake.notices.size(), 2u);
  EXPECT_NE(fake.notices[0].find("infinite"), std::string::npos);
  EXPECT_NE(fake.notices[1].find("first click"), std::string::npos);
  clickCell(4, 4);
  choose(app::TagCopyBoardId);
  EXPECT_EQ(fake.clipboard.rfind("LN-9x9x10-", 0), 0u) << fake.clipboard;
}

// A daily board is laid out in advance: its start is marked, a won game is
// kept as daily with its date and ID, and no best time is taken from it.
TEST_F(BoardIdCommands, ADailyWinIsKeptAsDailyAndTakesNoBestTime) {
  choose(app::TagDailyBeginner);
  const game::minesweeperindex& game = app->currentGame();
  EXPECT_EQ(game.boardOrigin.source, game::BoardSource::Daily);
  // A daily board shows its start as a hint cell, here (4, 4), the middle of the 9 x 9 board.
  ASSERT_TRUE(app->hintCell());
  EXPECT_EQ(app->hintCell()->x, 4);
  EXPECT_EQ(app->hintCell()->y, 4);
  winClassicGame();
  EXPECT_TRUE(app->records().records().times(game::beginnerBoard.kind()).empty());
  const std::vector<game::GameSummary> summaries = kept();
  ASSERT_EQ(summaries.size(), 1u);
  EXPECT_EQ(summaries[0].origin.source, game::BoardSource::Daily);
  EXPECT_EQ(summaries[0].kind, "beginner");
  EXPECT_EQ(summaries[0].boardId.rfind("L-9x9x10-", 0), 0u);
  EXPECT_GT(summaries[0].zini, 0);

  // An ordinary beginner win adds one best time and is kept with the New source and an S- ID.
  choose(app::TagClassicBeginner);
  winClassicGame();
  EXPECT_EQ(app->records().records().times(game::beginnerBoard.kind()).size(), 1u) << "an ordinary board counts";
  EXPECT_EQ(kept().back().origin.source, game::BoardSource::New);
  EXPECT_EQ(kept().back().boardId.rfind("S-9x9x10-", 0), 0u);
}

}  // namespace
}  // namespace apptest
