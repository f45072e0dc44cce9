// Replays: a game played on a live board and kept as its moves plays again on
// a board of its own into exactly the same states, move after move, whether
// stepped, sought forward or sought back; records that cannot be played are
// refused before a board is built.
#include "game/kept/game_replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/board/random.h"
#include "game/noguess/placement.h"
#include "../game_fixture.h"
#include "../layouts.h"

namespace game::testing {
namespace {

// Everything a frame of the board shows, chunk by chunk in creation order.
struct BoardState {
  std::vector<std::tuple<int32_t, int32_t, std::vector<int32_t>>> chunks;
  std::vector<int32_t> counters;
  uint32_t timer = 0;

  friend bool operator==(const BoardState&, const BoardState&) = default;
};

void PrintTo(const BoardState& state, std::ostream* out) {
  *out << state.chunks.size() << " chunks, timer " << state.timer << ", counters";
  for (const int32_t counter : state.counters) *out << ' ' << counter;
}

BoardState stateOf(const minesweeperindex& game) {
  BoardState state;
  for (const auto& chunk : game.gridlist) {
    std::vector<int32_t> cells;
    for (const auto& column : chunk->map) {
      for (const cell& c : column) cells.push_back(c.mine | c.uncovered << 1 | c.marked << 2 | c.unknown << 3 | c.minearound << 4);
    }
    state.chunks.emplace_back(chunk->px, chunk->py, std::move(cells));
  }
  state.counters = {game.gameover, game.win, game.score, game.uncoveredlevel, game.minesplaced, game.totalcells, game.go};
  state.timer = game.timePlayed();
  return state;
}

// Plays moves on a live board and keeps them as the recorder does, with the
// board state after each.
class LiveGame : public GameTest {
 protected:
  void startClassic(int32_t w, int32_t h, int32_t mines, bool wrap) {
    live = minesweeper::newgameclassic(w, h, mines, wrap ? 1 : 0, services());
    record.kind = "custom";
    record.layout.shape = {w, h, wrap};
  }

  void startInfinite(int32_t level, uint32_t seed) {
    now = start;
    Services s = services();
    s.fixedSeed = seed;
    live = minesweeper::newgame(5, 5, level, modeInfinite, s);
    Random random;
    random.seed(seed);
    record.kind = "infinite-" + std::to_string(level);
    record.infinite.emplace();
    record.infinite->startLevel = level;
    record.infinite->randomState = random.state();
    noteChunks();
  }

  void play(Action action, int32_t x, int32_t y, uint32_t at) {
    now = start + at;
    const Move move{action, x, y, at, MoveSource::Mouse};
    if (live->gameover != 0) return;
    live->play(move);
    live->checkwin();
    record.moves.push_back(move);
    noteChunks();
    if (live->classic() && live->go != 0 && record.layout.mines.empty()) record.layout = mineLayoutOf(*live);
    states.push_back(stateOf(*live));
  }

  // Random reveals, marks and chords until the game ends or `count` moves are played.
  void playRandomly(uint32_t seed, int count, int32_t span) {
    std::mt19937 random(seed);
    const int32_t w = live->classic() ? live->totalwidth : span, h = live->classic() ? live->totalheight : span;
    const int32_t offset = live->classic() ? 0 : -span / 2;
    uint32_t at = 0;
    for (int i = 0; i < count && live->gameover == 0; ++i) {
      const auto action = static_cast<Action>(random() % 8 < 5 ? 0 : random() % 2 + 1);
      play(action, offset + static_cast<int32_t>(random() % static_cast<uint32_t>(w)),
           offset + static_cast<int32_t>(random() % static_cast<uint32_t>(h)), at);
      at += static_cast<uint32_t>(100 + random() % 700);
    }
  }

  // A long classic game that never loses: safe cells opened, mines marked
  // round the flag and question mark cycle, chords only where every mine
  // around is flagged.
  void playLongGame(uint32_t seed, int count) {
    std::mt19937 random(seed);
    const int32_t w = live->totalwidth, h = live->totalheight;
    const auto minesFlaggedAround = [&](int32_t x, int32_t y) {
      for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
          const cell* near = live->cellAt((x + dx + w) % w, (y + dy + h) % h);
          if (near->mine != 0 && near->marked == 0) return false;
        }
      }
      return true;
    };
    uint32_t at = 0;
    play(Action::Reveal, w / 2, h / 2, at);
    for (int i = 0; i < count && live->gameover == 0; ++i) {
      const auto x = static_cast<int32_t>(random() % static_cast<uint32_t>(w));
      const auto y = static_cast<int32_t>(random() % static_cast<uint32_t>(h));
      const cell& c = *live->cellAt(x, y);
      at += static_cast<uint32_t>(50 + random() % 500);
      if (c.uncovered == 0) {
        play(c.mine != 0 ? Action::Mark : Action::Reveal, x, y, at);
      } else if (minesFlaggedAround(x, y)) {
        play(Action::Chord, x, y, at);
      }
    }
  }

  void noteChunks() {
    for (size_t i = record.infinite ? record.infinite->chunks.size() : live->gridlist.size(); i < live->gridlist.size(); ++i) {
      record.infinite->chunks.push_back({live->gridlist[i]->px, live->gridlist[i]->py,
                                         static_cast<uint32_t>(record.moves.empty() ? 0 : record.moves.size() - 1)});
    }
  }

  void expectEveryStateReplayed(GameReplay& replay) {
    ASSERT_EQ(replay.moveCount(), states.size());
    for (size_t i = 0; i < states.size(); ++i) {
      ASSERT_TRUE(replay.step());
      EXPECT_EQ(stateOf(replay.game()), states[i]) << "after move " << i;
    }
    EXPECT_FALSE(replay.step());
  }

  const uint32_t start = now;
  std::unique_ptr<minesweeperindex> live;
  GameRecord record;
  std::vector<BoardState> states;
};

class GameReplayTest : public LiveGame {};

TEST_F(GameReplayTest, ClassicGamesPlayAgainMoveForMove) {
  struct Board {
    int32_t w, h, mines;
    bool wrap;
  };
  for (const Board board : {Board{9, 9, 10, false}, Board{30, 16, 99, false}, Board{12, 12, 20, true}, Board{7, 6, 4, false}}) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(std::to_string(board.w) + "x" + std::to_string(board.h) + " seed " + std::to_string(seed));
      states.clear();
      record = {};
      startClassic(board.w, board.h, board.mines, board.wrap);
      play(Action::Mark, 0, 0, 0);  // before the first reveal: nothing happens
      playRandomly(seed, 200, 0);
      GameReplay replay(record);
      expectEveryStateReplayed(replay);
    }
  }
}

TEST_F(GameReplayTest, InfiniteGamesGrowTheSameBoardAgain) {
  for (const int32_t level : {10, 15, 40}) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
      states.clear();
      record = {};
      startInfinite(level, seed * 7919);
      playRandomly(seed, 150, 24);
      GameReplay replay(record);
      expectEveryStateReplayed(replay);
    }
  }
}

// The view made a chunk between two moves: its draws come before those of
// the chunks the next opening makes, so the replay must make it first too.
TEST_F(GameReplayTest, AChunkTheViewMadeIsMadeBeforeTheMoveItPreceded) {
  startInfinite(10, 4242);
  play(Action::Reveal, 5, 2, 0);
  ASSERT_FALSE(live->getgrid(-9, 4));
  live->makechunk(-9, 4);
  record.infinite->chunks.push_back({-9, 4, 1});
  states.back() = stateOf(*live);
  playRandomly(5, 60, 24);
  GameReplay replay(record);
  ASSERT_TRUE(replay.step());
  EXPECT_FALSE(replay.game().getgrid(-9, 4));
  ASSERT_TRUE(replay.step());
  EXPECT_TRUE(replay.game().getgrid(-9, 4));
  replay.seek(replay.moveCount());
  EXPECT_EQ(stateOf(replay.game()), states.back());
  EXPECT_EQ(replay.fault(), "");
}

// A file whose chunks do not match its moves plays on, and says so.
TEST_F(GameReplayTest, ABoardThatGrowsOtherwiseThanRecordedSaysSo) {
  startInfinite(10, 31337);
  playRandomly(8, 40, 20);
  ASSERT_GT(record.infinite->chunks.size(), 2u);
  std::swap(record.infinite->chunks[1], record.infinite->chunks[2]);
  GameReplay replay(record);
  replay.seek(replay.moveCount());
  EXPECT_NE(replay.fault(), "");
  auto fresh = newGameFor(record, services());
  EXPECT_NE(replayInto(*fresh, record), "");
  fresh->disamantle();
}

// A recorder may count the moves played once the move that made a chunk is
// done; the opening then makes the chunk itself, the same way.
TEST_F(GameReplayTest, ChunksCountedAfterTheirMoveGiveTheSameBoard) {
  startInfinite(12, 99);
  playRandomly(3, 100, 20);
  for (ChunkMade& chunk : record.infinite->chunks) {
    if (chunk.px != 0 || chunk.py != 0) ++chunk.afterMoves;
  }
  GameReplay replay(record);
  replay.seek(replay.moveCount());
  EXPECT_EQ(stateOf(replay.game()), states.back());
}

TEST_F(GameReplayTest, SeekingForwardAndBackGivesTheStateOfThatMove) {
  startClassic(16, 16, 40, false);
  playRandomly(11, 120, 0);
  ASSERT_GT(states.size(), 10u);
  GameReplay replay(record);
  for (const size_t to : {size_t{7}, size_t{3}, states.size(), size_t{1}, size_t{8}}) {
    replay.seek(to);
    EXPECT_EQ(replay.movesPlayed(), to);
    EXPECT_EQ(replay.time(), record.moves[to - 1].time);
    EXPECT_EQ(stateOf(replay.game()), states[to - 1]) << "sought to " << to;
  }
  replay.seek(0);
  EXPECT_EQ(replay.game().go, 0);
  EXPECT_EQ(replay.time(), 0u);
}

// Going back lays down a snapshot kept on the way and plays on from it: every
// moment, sought in no order, must show what playing to it from the start
// showed, and the game must go on from there as it went.
TEST_F(GameReplayTest, SeekingAnywhereInALongGameShowsThatMomentAndGoesOnFromIt) {
  for (const bool wrap : {false, true}) {
    SCOPED_TRACE(wrap ? "wrap-around" : "plain");
    states.clear();
    record = {};
    startClassic(16, 16, 40, wrap);
    playLongGame(5, 600);
    ASSERT_GT(states.size(), 150u);
    std::vector<size_t> targets(states.size() + 1);
    std::iota(targets.begin(), targets.end(), size_t{0});
    std::shuffle(targets.begin(), targets.end(), std::mt19937(17));
    GameReplay replay(record);
    for (const size_t to : targets) {
      replay.seek(to);
      ASSERT_EQ(replay.movesPlayed(), to);
      if (to == 0) {
        EXPECT_EQ(replay.game().go, 0);
        continue;
      }
      ASSERT_EQ(stateOf(replay.game()), states[to - 1]) << "sought to " << to;
      if (replay.step()) ASSERT_EQ(stateOf(replay.game()), states[to]) << "one move on from " << to;
    }
  }
}

TEST_F(GameReplayTest, SeekingATimePlaysTheMovesMadeByThenAndRunsTheClock) {
  startInfinite(10, 5);
  play(Action::Reveal, 2, 6, 1000);
  play(Action::Mark, 3, 6, 2000);
  play(Action::Reveal, -1, 2, 3000);
  GameReplay replay(record);
  replay.seekTime(2500);
  EXPECT_EQ(replay.movesPlayed(), 2u);
  EXPECT_EQ(replay.game().timePlayed(), 2500u);
  replay.seekTime(999);
  EXPECT_EQ(replay.movesPlayed(), 0u);
  replay.seekTime(3000);
  EXPECT_EQ(replay.movesPlayed(), 3u);
  EXPECT_EQ(replay.duration(), 3000u);
  EXPECT_EQ(replay.timeAt(1), 2000u);
  EXPECT_EQ(replay.timeAt(3), 3000u);
}

TEST(GameReplayPointer, ThePointerAndItsButtonsFollowTheSamples) {
  GameRecord record;
  record.kind = "beginner";
  record.layout = fieldOf({"*....", ".....", ".....", ".....", "....."});
  record.pointer = {{100, 5, 6, PointerEvent::Move},
                    {200, 7, 8, PointerEvent::LeftDown},
                    {300, 9, 9, PointerEvent::RightDown},
                    {400, 9, 9, PointerEvent::LeftUp}};
  GameReplay replay(record);
  EXPECT_FALSE(replay.pointerAt(99).known);
  const ReplayPointer at200 = replay.pointerAt(200);
  EXPECT_TRUE(at200.known);
  EXPECT_EQ(std::tie(at200.x, at200.y, at200.leftDown, at200.rightDown), std::make_tuple(7, 8, true, false));
  const ReplayPointer at250 = replay.pointerAt(250);
  EXPECT_EQ(std::tie(at250.x, at250.y, at250.leftDown), std::make_tuple(8, 9, true)) << "on its way to the next";
  const ReplayPointer at500 = replay.pointerAt(500);
  EXPECT_EQ(std::tie(at500.leftDown, at500.rightDown), std::make_tuple(false, true));
  EXPECT_EQ(replay.duration(), 400u);
}

// Times that go back (a damaged file) never send the replay back in time.
TEST(GameReplayTimes, TimesThatGoBackAreHeldAtTheLatest) {
  GameRecord record;
  record.kind = "beginner";
  record.layout = fieldOf({"*....", ".....", ".....", ".....", "....."});
  record.moves = {{Action::Reveal, 4, 4, 500}, {Action::Mark, 0, 0, 100}, {Action::Mark, 0, 0, 700}};
  GameReplay replay(record);
  EXPECT_EQ(replay.timeAt(1), 500u);
  replay.seekTime(600);
  EXPECT_EQ(replay.movesPlayed(), 2u);
}

TEST(GameReplayRefusal, RecordsThatCannotBePlayedAreRefused) {
  GameRecord classic;
  classic.kind = "beginner";
  classic.layout = fieldOf({"*....", ".....", ".....", ".....", "....."});
  GameRecord endless;
  endless.kind = "infinite-10";
  endless.infinite.emplace();
  endless.infinite->startLevel = 10;
  endless.infinite->randomState = 77;
  endless.infinite->chunks = {ChunkMade{}};
  struct Case {
    const char* name;
    GameRecord record;
    void (*spoil)(GameRecord&);
  };
  const Case cases[] = {
      {"classic move off the board", classic, [](GameRecord& r) { r.moves.push_back({Action::Reveal, 5, 0, 0}); }},
      {"classic move above the board", classic, [](GameRecord& r) { r.moves.push_back({Action::Reveal, 0, -1, 0}); }},
      {"layout too small", classic, [](GameRecord& r) { r.layout.mines.pop_back(); }},
      {"infinite move out of reach", endless,
       [](GameRecord& r) { r.moves.push_back({Action::Reveal, INT32_MAX, 0, 0}); }},
      {"infinite chunk out of reach", endless,
       [](GameRecord& r) { r.infinite->chunks.push_back({-203, 0, 0}); }},
      {"starting level", endless, [](GameRecord& r) { r.infinite->startLevel = -101; }},
      {"random state", endless, [](GameRecord& r) { r.infinite->randomState = 0; }},
  };
  EXPECT_EQ(replayCheck(classic), EntryFault::None);
  EXPECT_EQ(replayCheck(endless), EntryFault::None);
  for (const Case& c : cases) {
    GameRecord spoilt = c.record;
    c.spoil(spoilt);
    EXPECT_NE(replayCheck(spoilt), EntryFault::None) << c.name;
  }
}

}  // namespace
}  // namespace game::testing
