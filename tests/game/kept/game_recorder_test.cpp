// A game recorded as it is played comes back from the history's bytes whole,
// and its moves played on a fresh board built from the record reach the
// same board: every chunk in the same place, every cell in the same state.
#include "game/kept/game_recorder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/kept/game_replay.h"
#include "game/kept/history_format.h"
#include "game/kept/history_format_pointer.h"
#include "../game_fixture.h"

namespace game::testing {
namespace {

struct Board {
  bool infinite = false;
  int32_t width = 0, height = 0, mines = 0, wrap = 0, level = 0;
};

// Plays random moves as a careless player would, telling the recorder as the
// session does: after each pass, which may hold more than one move.
class RecordedGame : public GameTest {
 protected:
  std::unique_ptr<minesweeperindex> newGame(const Board& board, uint32_t seed) {
    Services withSeed = services();
    withSeed.fixedSeed = seed;
    if (board.infinite) return minesweeper::newgame(5, 5, board.level, modeInfinite, withSeed);
    return minesweeper::newgameclassic(board.width, board.height, board.mines, board.wrap, withSeed);
  }

  // A cell on the board: a classic board's, or one of a chunk made so far.
  Move randomMove(const minesweeperindex& game, std::mt19937& random) {
    const auto roll = static_cast<uint32_t>(random() % 10);
    const Action action = roll < 6 ? Action::Reveal : (roll < 8 ? Action::Mark : Action::Chord);
    Move move{action, 0, 0, game.timePlayed(), roll == 9 ? MoveSource::Keyboard : MoveSource::Mouse};
    if (game.classic()) {
      // Now and then off the board, where a click reaches nothing.
      move.x = static_cast<int32_t>(random() % static_cast<uint32_t>(game.totalwidth + 1));
      move.y = static_cast<int32_t>(random() % static_cast<uint32_t>(game.totalheight));
    } else {
      const minesweeper& chunk = *game.gridlist[random() % game.gridlist.size()];
      move.x = chunk.px * 5 + static_cast<int32_t>(random() % 5);
      move.y = chunk.py * 5 + static_cast<int32_t>(random() % 5);
    }
    return move;
  }

  GameRecord play(minesweeperindex& game, uint32_t seed, int moves) {
    GameRecorder recorder;
    recorder.start(game);
    std::mt19937 random(seed);
    for (int played = 0; played < moves && game.gameover == 0;) {
      const size_t passSize = random() % 4 == 0 ? 2 : 1;
      std::vector<std::pair<Move, MoveResult>> pass;
      for (size_t i = 0; i < passSize; ++i, ++played) {
        const Move move = randomMove(game, random);
        pass.emplace_back(move, game.play(move));
      }
      game.checkwin();
      for (const auto& [move, result] : pass) recorder.addMove(game, move, result);
      recorder.addPointer(played * 7, played * 3, PointerEvent::Move, game.timePlayed());
      now += static_cast<uint32_t>(150 + random() % 900);
    }
    return recorder.finish(game, game.gameover == 0 ? GameResult::Left : (game.win ? GameResult::Won : GameResult::Lost));
  }

  static void expectSameBoard(const minesweeperindex& played, const minesweeperindex& replayed) {
    ASSERT_EQ(played.gridlist.size(), replayed.gridlist.size());
    for (size_t i = 0; i < played.gridlist.size(); ++i) {
      const minesweeper& a = *played.gridlist[i];
      const minesweeper& b = *replayed.gridlist[i];
      ASSERT_EQ(a.px, b.px) << "chunk " << i;
      ASSERT_EQ(a.py, b.py) << "chunk " << i;
      for (int32_t x = 0; x < 5; ++x) {
        for (int32_t y = 0; y < 5; ++y) {
          const cell& p = a.map[x][y];
          const cell& r = b.map[x][y];
          EXPECT_EQ(std::tie(p.mine, p.uncovered, p.marked, p.unknown, p.minearound),
                    std::tie(r.mine, r.uncovered, r.marked, r.unknown, r.minearound))
              << "chunk (" << a.px << ", " << a.py << ") cell (" << x << ", " << y << ")";
        }
      }
    }
    EXPECT_EQ(played.gameover, replayed.gameover);
    EXPECT_EQ(played.win, replayed.win);
    EXPECT_EQ(played.score, replayed.score);
    EXPECT_EQ(played.minesplaced, replayed.minesplaced);
  }
};

class RecordedBoards : public RecordedGame, public ::testing::WithParamInterface<Board> {};

TEST_P(RecordedBoards, RoundTripsAndReplaysToTheSameBoard) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto game = newGame(GetParam(), seed * 7919);
    GameRecord record = play(*game, seed, 120);
    record.kind = "test";
    ASSERT_FALSE(record.moves.empty());
    ASSERT_EQ(recordCheck(record), EntryFault::None);

    std::vector<uint8_t> file = historyHeader();
    const std::vector<uint8_t> entry = encodeHistoryEntry(record);
    file.insert(file.end(), entry.begin(), entry.end());
    const HistoryLoad loaded = decodeHistory(file);
    ASSERT_EQ(loaded.games.size(), 1u);
    // The path keeps the samples it needs, exactly.
    GameRecord back = loaded.games[0];
    EXPECT_EQ(back.pointer, pathToKeep(record.pointer));
    back.pointer = record.pointer;
    EXPECT_EQ(back, record);

    auto fresh = newGameFor(loaded.games[0], services());
    EXPECT_EQ(replayInto(*fresh, loaded.games[0]), "");
    expectSameBoard(*game, *fresh);
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, RecordedBoards,
                         ::testing::Values(Board{false, 9, 9, 10}, Board{false, 30, 16, 99},
                                           Board{false, 12, 12, 20, 1}, Board{false, 8, 8, 0},
                                           Board{true, 0, 0, 0, 0, 10}, Board{true, 0, 0, 0, 0, 15},
                                           Board{true, 0, 0, 0, 0, -5}));

TEST_F(RecordedGame, KeepsOnlyMovesThatReachedTheBoardTimedFromTheFirst) {
  auto game = newGame(Board{false, 9, 9, 10}, 5);
  GameRecorder recorder;
  recorder.start(*game);
  const Move off{Action::Reveal, 9, 0, 0, MoveSource::Mouse};
  recorder.addMove(*game, off, game->play(off));
  EXPECT_FALSE(recorder.hasMoves());
  const Move first{Action::Reveal, 4, 4, 0, MoveSource::Keyboard};
  recorder.addMove(*game, first, game->play(first));
  now += 2500;
  const Move mark{Action::Mark, 0, 0, game->timePlayed(), MoveSource::Mouse};
  recorder.addMove(*game, mark, game->play(mark));
  const GameRecord record = recorder.finish(*game, GameResult::Left);
  ASSERT_EQ(record.moves.size(), 2u);
  EXPECT_EQ(record.moves[0].time, 0u);
  EXPECT_EQ(record.moves[1].time, 2500u);
  EXPECT_TRUE(record.keyboardUsed);
  EXPECT_EQ(record.playedMs, 2500u);
  EXPECT_EQ(record.layout.mineCount(), 10);
}

TEST_F(RecordedGame, ThinsThePointerPathButKeepsEveryButtonWhereItHappened) {
  auto game = newGame(Board{true, 0, 0, 0, 0, 10}, 5);
  GameRecorder recorder;
  recorder.start(*game);
  // Before the first move: only the last position and the press after it.
  recorder.addPointer(1, 1, PointerEvent::Move, 100);
  recorder.addPointer(2, 2, PointerEvent::Move, 200);
  recorder.addPointer(2, 2, PointerEvent::LeftDown, 250);
  recorder.addPointer(2, 2, PointerEvent::LeftUp, 300);
  const Move first{Action::Reveal, 0, 0, 300, MoveSource::Mouse};
  recorder.addMove(*game, first, game->play(first));
  for (uint32_t t = 310; t <= 400; t += 10) recorder.addPointer(static_cast<int32_t>(t), 5, PointerEvent::Move, t);
  recorder.addPointer(400, 5, PointerEvent::RightDown, 405);
  const GameRecord record = recorder.finish(*game, GameResult::Left);
  // A move is kept at most every 40 ms: the last one before each step.
  const std::vector<PointerSample> expected{
      {0, 2, 2, PointerEvent::Move},      {0, 2, 2, PointerEvent::LeftDown},  {0, 2, 2, PointerEvent::LeftUp},
      {30, 330, 5, PointerEvent::Move},   {60, 360, 5, PointerEvent::Move},   {90, 390, 5, PointerEvent::Move},
      {100, 400, 5, PointerEvent::Move},  {105, 400, 5, PointerEvent::RightDown}};
  EXPECT_EQ(record.pointer, expected);
}

TEST_F(RecordedGame, KeepsWhereThePointerRestedBeforeAPause) {
  auto game = newGame(Board{false, 9, 9, 10}, 5);
  GameRecorder recorder;
  recorder.start(*game);
  const Move first{Action::Reveal, 4, 4, 0, MoveSource::Mouse};
  recorder.addMove(*game, first, game->play(first));
  recorder.addPointer(10, 10, PointerEvent::Move, 0);
  recorder.addPointer(60, 20, PointerEvent::Move, 10);  // a quick flick, then a long rest
  recorder.addPointer(61, 20, PointerEvent::Move, 2000);
  const GameRecord record = recorder.finish(*game, GameResult::Left);
  const std::vector<PointerSample> expected{
      {0, 10, 10, PointerEvent::Move}, {10, 60, 20, PointerEvent::Move}, {2000, 61, 20, PointerEvent::Move}};
  EXPECT_EQ(record.pointer, expected);
}

TEST_F(RecordedGame, AReplayThatGrowsOtherwiseSaysSo) {
  auto game = newGame(Board{true, 0, 0, 0, 0, 10}, 99);
  GameRecord record = play(*game, 3, 40);
  ASSERT_GT(record.infinite->chunks.size(), 2u);
  std::swap(record.infinite->chunks[1].px, record.infinite->chunks[1].py);
  if (record.infinite->chunks[1].px == record.infinite->chunks[1].py) record.infinite->chunks[1].px += 1;
  auto fresh = newGameFor(record, services());
  EXPECT_NE(replayInto(*fresh, record), "");
}

}  // namespace
}  // namespace game::testing
