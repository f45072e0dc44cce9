// The plain board the figures count on must follow the game's rules: random
// games from fixed seeds are played on both, and after every move the open
// cells and marks agree, and the plain board says a move changed something
// exactly when the game's cells changed, and which cells.
#include "game/kept/plain_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "../game_fixture.h"
#include "game/noguess/placement.h"

namespace game::testing {
namespace {

// Each cell's open, flag and question-mark state, row by row.
std::vector<int32_t> cellsOf(minesweeperindex& game) {
  std::vector<int32_t> state;
  for (int32_t y = 0; y < game.totalheight; ++y) {
    for (int32_t x = 0; x < game.totalwidth; ++x) {
      const cell& c = *cellAt(game, x, y);
      state.push_back(c.uncovered | c.marked << 1 | c.unknown << 2);
    }
  }
  return state;
}

std::vector<int32_t> cellsOf(const PlainBoard& board, const std::vector<int32_t>& game) {
  std::vector<int32_t> state(game.size());
  for (size_t cell = 0; cell < state.size(); ++cell) state[cell] = board.opened()[cell] | (game[cell] & ~1);
  return state;
}

// A move a player might make: mostly a safe reveal, sometimes a chord
// anywhere or a mark (mostly on a mine), rarely a reveal of a mine.
Move someMove(std::mt19937& random, const MineField& layout) {
  const BoardShape& shape = layout.shape;
  for (;;) {
    const auto x = static_cast<int32_t>(random() % static_cast<uint32_t>(shape.width));
    const auto y = static_cast<int32_t>(random() % static_cast<uint32_t>(shape.height));
    const auto roll = static_cast<uint32_t>(random() % 100);
    const Action action = roll < 50 ? Action::Reveal : (roll < 80 ? Action::Mark : Action::Chord);
    const bool mine = layout.mines[static_cast<size_t>(shape.index(x, y))] != 0;
    if (action == Action::Reveal && mine && roll != 0) continue;
    // Mostly right flags, so that chords open cells, and now and then a wrong one.
    if (action == Action::Mark && !mine && roll % 10 != 0) continue;
    return {action, x, y, 0, MoveSource::Mouse};
  }
}

struct Board {
  int32_t width, height, mines, wrap;
  bool questionMarks;
};

class PlainBoardAgrees : public GameTest, public ::testing::WithParamInterface<Board> {};

TEST_P(PlainBoardAgrees, WithTheGameMoveForMove) {
  const Board board = GetParam();
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    now = seed * 7919;
    std::mt19937 random(seed);
    auto game = minesweeper::newgameclassic(board.width, board.height, board.mines, board.wrap, services());
    const Move first{Action::Reveal, board.width / 2, board.height / 2, 0, MoveSource::Mouse};
    game->action(pixelOf(first.x), pixelOf(first.y), first.action, board.questionMarks);
    const MineField layout = mineLayoutOf(*game);
    PlainBoard plain(layout, board.questionMarks);
    ASSERT_TRUE(plain.play(first));
    std::vector<int32_t> before = cellsOf(*game);
    for (int step = 0; step < 400 && !plain.over(); ++step) {
      const Move move = someMove(random, layout);
      game->action(pixelOf(move.x), pixelOf(move.y), move.action, board.questionMarks);
      const bool changed = plain.play(move);
      const std::vector<int32_t> after = cellsOf(*game);
      ASSERT_EQ(changed, after != before) << "seed " << seed << " step " << step;
      ASSERT_EQ(cellsOf(plain, after), after) << "seed " << seed << " step " << step;
      std::vector<int32_t> differing, changedCells(plain.changed().begin(), plain.changed().end());
      for (size_t cell = 0; cell < after.size(); ++cell) {
        if (after[cell] != before[cell]) differing.push_back(static_cast<int32_t>(cell));
      }
      std::sort(changedCells.begin(), changedCells.end());
      ASSERT_EQ(changedCells, differing) << "seed " << seed << " step " << step;
      ASSERT_EQ(plain.over() && !plain.won(), game->gameover != 0) << "seed " << seed << " step " << step;
      before = after;
    }
    game->disamantle();
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, PlainBoardAgrees,
                         ::testing::Values(Board{30, 16, 99, 0, true}, Board{30, 16, 99, 0, false},
                                           Board{12, 12, 20, 1, true}, Board{9, 9, 10, 0, true}));

}  // namespace
}  // namespace game::testing
