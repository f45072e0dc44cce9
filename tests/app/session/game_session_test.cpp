// The session: what its listeners hear of a game's life, and when.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "game/board/geometry.h"

namespace app {
namespace {

// Every call as one line, in order.
class Journal : public GameListener {
 public:
  void started(const game::minesweeperindex&, bool continued) override {
    lines.push_back(continued ? "continued" : "started");
  }
  void movePlayed(const game::minesweeperindex&, const game::Move& move, const game::MoveResult& result) override {
    lines.push_back("move " + std::to_string(static_cast<int>(move.action)) + (result.ended ? " ended" : "") +
                    (result.won ? " won" : ""));
  }
  void ended(const game::minesweeperindex& game) override { lines.push_back(game.win ? "won" : "lost"); }
  void left(const game::minesweeperindex&, Leaving how) override {
    lines.push_back(how == Leaving::Quitting ? "left quitting" : "left for another");
  }

  std::vector<std::string> lines;
};

class GameSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { session.addListener(journal); }

  static game::Move at(game::Action action, int32_t x, int32_t y) { return {.action = action, .x = x, .y = y}; }
  game::cell& cell(int32_t x, int32_t y) {
    return session.game().getgrid(x / 5, y / 5)->map[x % 5][y % 5];
  }
  int minesAround(int32_t x, int32_t y) {
    int mines = 0;
    for (int32_t yy = std::max(y - 1, 0); yy <= std::min(y + 1, 14); ++yy)
      for (int32_t xx = std::max(x - 1, 0); xx <= std::min(x + 1, 29); ++xx) mines += cell(xx, yy).mine;
    return mines;
  }
  // A covered cell of the given kind on the current classic board.
  std::pair<int32_t, int32_t> find(bool mine) {
    const game::minesweeperindex& game = session.game();
    for (int32_t y = 0; y < game.totalheight; ++y)
      for (int32_t x = 0; x < game.totalwidth; ++x)
        if (cell(x, y).mine == (mine ? 1 : 0) && !cell(x, y).uncovered) return {x, y};
    return {-1, -1};
  }

  uint32_t now = 5000;
  int dismantled = 0;
  GameSession session{game::Services{[this] { return now; }, nullptr, 77u}, [this] { ++dismantled; }};
  Journal journal;
};

TEST_F(GameSessionTest, ALostGameIsToldOnceAndTakesNoMoreMoves) {
  session.start(game::expertBoard.kind());
  session.play(at(game::Action::Reveal, 15, 7), true);
  const auto [x, y] = find(true);
  const game::MoveResult lost = session.play(at(game::Action::Reveal, x, y), true);
  EXPECT_TRUE(lost.ended);
  EXPECT_FALSE(lost.won);
  EXPECT_EQ(session.play(at(game::Action::Reveal, 0, 0), true), game::MoveResult{});
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"started", "move 0", "move 0 ended", "lost"}));
  session.start(game::expertBoard.kind());
  EXPECT_EQ(journal.lines.back(), "started") << "a game over is not left";
  EXPECT_EQ(dismantled, 1);
}

// Both moves of a pass are played before the win check, which the last one wins.
TEST_F(GameSessionTest, AWinBelongsToThePassesLastMove) {
  session.start(game::expertBoard.kind());
  session.play(at(game::Action::Reveal, 15, 7), true);
  // Every safe cell but one, opened behind the session's back: the floods
  // first, then clues one at a time.
  for (const bool floods : {true, false}) {
    for (int32_t y = 0; y < 15; ++y) {
      for (int32_t x = 0; x < 30; ++x) {
        game::cell& c = cell(x, y);
        if (c.mine || c.uncovered || (minesAround(x, y) == 0) != floods || session.game().totalcells == 1) continue;
        c.parent->reveal(x % 5, y % 5);
      }
    }
  }
  ASSERT_EQ(session.game().totalcells, 1);
  const auto [lastX, lastY] = find(false);
  const game::Move pass[] = {at(game::Action::Reveal, lastX, lastY), at(game::Action::Chord, lastX, lastY)};
  session.playPass(pass, true);
  EXPECT_EQ(session.game().win, 1);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"started", "move 0", "move 0", "move 2 ended won", "won"}));
}

TEST_F(GameSessionTest, OnlyAGameInPlayIsLeft) {
  session.start(game::BoardKind::endless(10));
  session.start(game::beginnerBoard.kind());
  EXPECT_FALSE(session.inPlay()) << "a classic board before its first reveal has nothing to lose";
  session.play(at(game::Action::Mark, 4, 4), true);
  EXPECT_FALSE(session.inPlay());
  session.play(at(game::Action::Reveal, 4, 4), true);
  EXPECT_TRUE(session.inPlay());
  session.start(game::BoardKind::endless(15));
  session.playPass({}, true);
  EXPECT_FALSE(session.touched()) << "a pass without a move touches nothing";
  session.play(at(game::Action::Reveal, 1, 1), true);
  session.quit();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"started", "started", "move 1", "move 0", "left for another",
                                                     "started", "move 0", "left quitting"}));
  EXPECT_EQ(session.kind(), game::BoardKind::endless(15));
}

TEST_F(GameSessionTest, NoGuessReachesOnlyABoardNotYetClicked) {
  session.start(game::beginnerBoard.kind());
  session.setNoGuessBoards(true);
  EXPECT_EQ(session.game().noguess, 1);
  session.play(at(game::Action::Reveal, 4, 4), true);
  session.setNoGuessBoards(false);
  EXPECT_EQ(session.game().noguess, 1) << "a board in play keeps how its mines were placed";
  session.restart();
  EXPECT_EQ(session.game().noguess, 0);
  EXPECT_EQ(session.kind(), game::beginnerBoard.kind());
}

TEST_F(GameSessionTest, AContinuedGameTakesItsKindAndCountsAsPlayed) {
  session.start(game::BoardKind::endless(10));
  session.continueGame(game::minesweeper::newgameclassic(12, 12, 20, 1, session.services()));
  EXPECT_TRUE(session.touched());
  EXPECT_EQ(session.kind(), game::wrapAroundBoard.kind());
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"started", "continued"}));
}

}  // namespace
}  // namespace app
