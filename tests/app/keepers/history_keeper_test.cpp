// Every game the player moved in reaches the history as it ended or was
// left, with its moves, its mouse path and its flags; a game without a move
// leaves no trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/shell/menus.h"
#include "game/kept/game_replay.h"
#include "game/kept/history_format.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

// history() loads the file each time it is called, so every check sees only what reached the disk.
class HistoryKeeperTest : public ShellTest {
 protected:
  // The passes let the app act on the chosen menu item before the test goes on.
  void choose(int tag) {
    fake.chooseMenu(tag);
    passes();
  }
  std::vector<game::GameRecord> history() { return app->history().load(); }
  // A safe cell and a mine of the current classic board.
  std::pair<int, int> cellWhere(bool mine) {
    // Scans row by row and returns the first covered cell that is, or is not, a mine; it returns
    // {-1, -1} when there is no such cell.
    const game::minesweeperindex& game = app->currentGame();
    for (int gy = 0; gy < game.totalheight; ++gy) {
      for (int gx = 0; gx < game.totalwidth; ++gx) {
        const game::cell& c = classicCell(gx, gy);
        if ((c.mine != 0) == mine && c.uncovered == 0) return {gx, gy};
      }
    }
    return {-1, -1};
  }
};

TEST_F(HistoryKeeperTest, AWonGameIsKeptWithItsMovesAndPointer) {
  choose(app::TagClassicBeginner);
  const auto before = std::chrono::system_clock::now();
  winClassicGame();
  const std::vector<game::GameRecord> games = history();
  ASSERT_EQ(games.size(), 1u);
  const game::GameRecord& won = games[0];
  EXPECT_EQ(won.kind, "beginner");
  EXPECT_EQ(won.result, game::GameResult::Won);
  // The win shows at the pass after the cells were opened, before the second click.
  ASSERT_EQ(won.moves.size(), 1u);
  // The kept play time is the game's own end time minus its start time, not a separate count.
  EXPECT_EQ(won.playedMs, app->currentGame().endtime - app->currentGame().starttime);
  EXPECT_FALSE(won.hintUsed);
  EXPECT_FALSE(won.keyboardUsed);
  EXPECT_TRUE(won.questionMarks);
  EXPECT_EQ(won.layout.mineCount(), 10);
  EXPECT_GE(won.startedAt, std::chrono::duration_cast<std::chrono::seconds>(before.time_since_epoch()).count());
  // The first left-button release is the click that made the only move. Dividing its pixel
  // position by 16 gives that move's cell, and its time must be 0.
  const auto release = std::find_if(won.pointer.begin(), won.pointer.end(),
                                    [](const game::PointerSample& s) { return s.event == game::PointerEvent::LeftUp; });
  ASSERT_NE(release, won.pointer.end());
  EXPECT_EQ(release->x / 16, won.moves[0].x);
  EXPECT_EQ(release->y / 16, won.moves[0].y);
  EXPECT_EQ(release->time, 0u);
}

TEST_F(HistoryKeeperTest, ALostGameReplaysToItsLoss) {
  choose(app::TagClassicIntermediate);
  clickCell(8, 8);
  const auto [mx, my] = cellWhere(true);
  // The fake clock moves 1200 ms between the two clicks, so the lost game has time in it.
  fake.now += 1200;
  clickCell(mx, my);
  ASSERT_EQ(app->currentGame().gameover, 1);
  const std::vector<game::GameRecord> games = history();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].kind, "intermediate");
  EXPECT_EQ(games[0].result, game::GameResult::Lost);
  // A new game is built from the record and the moves are replayed into it. An empty string means
  // the replay ran through, and it must end lost, not won.
  auto replayed = game::newGameFor(games[0], app->currentGame().services);
  EXPECT_EQ(game::replayInto(*replayed, games[0]), "");
  EXPECT_EQ(replayed->gameover, 1);
  EXPECT_EQ(replayed->win, 0);
  // The replayed game is taken apart by hand once the checks are done.
  replayed->disamantle();
}

TEST_F(HistoryKeeperTest, GamesLeftForAnotherOrByQuittingAreKeptAsLeft) {
  clickCell(0, 0);  // the infinite game the program starts with
  choose(app::TagClassicBeginner);
  clickCell(4, 4);
  fake.chooseMenu(app::TagExit);
  EXPECT_EQ(passesToEnd(), 1);
  const std::vector<game::GameRecord> games = history();
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].kind, "infinite-10");
  EXPECT_TRUE(games[0].isInfinite());
  EXPECT_EQ(games[0].result, game::GameResult::Left);
  EXPECT_EQ(games[1].kind, "beginner");
  EXPECT_EQ(games[1].result, game::GameResult::Left);
}

TEST_F(HistoryKeeperTest, AGameWithoutAMoveIsNotKept) {
  choose(app::TagClassicBeginner);
  // Moving the mouse and passing time make no move, so leaving this board keeps nothing.
  moveMouse(100, 100);
  passes(2);
  choose(app::TagClassicExpert);
  choose(app::TagStartNewGame);
  fake.chooseMenu(app::TagExit);
  EXPECT_EQ(passesToEnd(), 1);
  EXPECT_TRUE(history().empty());
  // Not even an empty history file is created when no game was kept.
  EXPECT_FALSE(fs::exists(directory.gameData() / "history"));
}

TEST_F(HistoryKeeperTest, AContinuedGameIsKeptFromTheContinueOn) {
  choose(app::TagClassicBeginner);
  clickCell(4, 4);
  choose(app::TagClassicExpert);  // the beginner game is left and kept for F3
  choose(app::TagContinue);
  const auto [mx, my] = cellWhere(true);
  clickCell(mx, my);
  const std::vector<game::GameRecord> games = history();
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].result, game::GameResult::Left);
  EXPECT_EQ(games[1].result, game::GameResult::Lost);
  // Only the click made after Continue is in the second record, yet its mine layout equals the
  // first record's, so the continued game keeps the board it was left with.
  ASSERT_EQ(games[1].moves.size(), 1u);
  EXPECT_EQ(games[1].layout.mines, games[0].layout.mines);
}

}  // namespace
}  // namespace apptest
