// The history file: games come back as they went in, a torn last entry costs
// only that game, and damage in the middle costs only the entries it touches.
#include "game/kept/history_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "game/kept/bytes.h"
#include "history_version1.h"
#include "../layouts.h"

namespace game::testing {
namespace {

// An expert game as long as a slow player's: 200 moves a second or so apart.
GameRecord expertGame(uint32_t seed) {
  GameRecord game;
  game.kind = "expert";
  game.startedAt = 1'765'000'000 + seed;
  game.result = GameResult::Won;
  game.layout = randomLayout(30, 16, 99, false, seed);
  std::mt19937 random(seed);
  uint32_t time = 0;
  for (int i = 0; i < 200; ++i) {
    const auto action = static_cast<Action>(random() % 3);
    game.moves.push_back({action, static_cast<int32_t>(random() % 30), static_cast<int32_t>(random() % 16), time,
                          MoveSource::Mouse});
    time += static_cast<uint32_t>(150 + random() % 1500);
  }
  game.playedMs = time;
  return game;
}

GameRecord infiniteGame() {
  GameRecord game;
  game.kind = "infinite-10";
  game.startedAt = -5;  // before 1970: a wrong clock must not lose the game
  game.result = GameResult::Lost;
  game.playedMs = 61'000;
  game.keyboardUsed = true;
  game.questionMarks = false;
  game.infinite = InfiniteGame{10, 2147483646u, {{0, 0, 0}, {1, 0, 0}, {-1, -1, 2}, {40, -7, 3}}, 120, 14, 300};
  const int32_t far = std::numeric_limits<int32_t>::max(), near = std::numeric_limits<int32_t>::min();
  game.moves = {{Action::Reveal, 2, 2, 0, MoveSource::Mouse},
                {Action::Mark, far, near, 100, MoveSource::Keyboard},
                {Action::Chord, near, far, 4'000'000'000u, MoveSource::Hint}};
  return game;
}

GameRecord wrapGame() {
  GameRecord game;
  game.kind = "wrap-around-noguess";
  game.result = GameResult::Left;
  game.hintUsed = true;
  game.layout = randomLayout(12, 12, 20, true, 3);
  game.moves = {{Action::Reveal, 11, 0, 0, MoveSource::Hint}, {Action::Mark, 0, 11, 900, MoveSource::Replay}};
  game.pointer = {{0, 5, 7, PointerEvent::Move}, {3, 190, 2, PointerEvent::LeftDown},
                  {10, 191, 2, PointerEvent::LeftUp}, {12, -4, 300, PointerEvent::MiddleUp}};
  return game;
}

std::vector<uint8_t> fileOf(const std::vector<GameRecord>& games) {
  std::vector<uint8_t> file = historyHeader();
  for (const GameRecord& game : games) {
    const auto entry = encodeHistoryEntry(game);
    file.insert(file.end(), entry.begin(), entry.end());
  }
  return file;
}

TEST(HistoryFormat, EveryKindOfGameComesBackAsItWent) {
  const std::vector<GameRecord> games = {expertGame(1), infiniteGame(), wrapGame()};
  for (const GameRecord& game : games) ASSERT_EQ(recordCheck(game), EntryFault::None) << game.kind;
  const HistoryLoad load = decodeHistory(fileOf(games));
  EXPECT_EQ(load.fault, HistoryFileFault::None);
  EXPECT_TRUE(load.problems.empty());
  EXPECT_FALSE(load.tornTail);
  EXPECT_EQ(load.games, games);
}

TEST(HistoryFormat, AnExpertGameTakesUnderTwoKilobytes) {
  const size_t bytes = encodeHistoryEntry(expertGame(7)).size();
  std::printf("one expert game of 200 moves: %zu bytes\n", bytes);
  EXPECT_LE(bytes, 2048u);
}

TEST(HistoryFormat, AnEmptyFileIsAnEmptyHistory) {
  const HistoryLoad load = decodeHistory({});
  EXPECT_EQ(load.fault, HistoryFileFault::None);
  EXPECT_TRUE(load.games.empty());
  EXPECT_TRUE(load.problems.empty());
}

TEST(HistoryFormat, RefusesWhatIsNotAHistoryFile) {
  std::vector<uint8_t> otherVersion = fileOf({wrapGame()});
  otherVersion[8] = 2;
  const std::string text = "time expert 1000 2026-01-01\n";
  EXPECT_EQ(decodeHistory(otherVersion).fault, HistoryFileFault::UnknownVersion);
  EXPECT_EQ(decodeHistory(otherVersion).fileVersion, 2u);
  EXPECT_EQ(decodeHistory(std::vector<uint8_t>(text.begin(), text.end())).fault, HistoryFileFault::NotAHistory);
  EXPECT_EQ(decodeHistory(std::vector<uint8_t>{'M', 'O', 'S'}).fault, HistoryFileFault::NotAHistory);
  EXPECT_TRUE(decodeHistory(otherVersion).games.empty());
}

TEST(HistoryFormat, ATornLastEntryLosesOnlyThatGame) {
  const std::vector<uint8_t> whole = fileOf({expertGame(1), wrapGame(), infiniteGame()});
  const size_t lastStart = fileOf({expertGame(1), wrapGame()}).size();
  for (size_t cut = lastStart + 1; cut < whole.size(); ++cut) {
    const HistoryLoad load = decodeHistory(std::span(whole).first(cut));
    ASSERT_EQ(load.games.size(), 2u) << "cut at " << cut;
    EXPECT_EQ(load.games[1], wrapGame());
    EXPECT_TRUE(load.tornTail) << "cut at " << cut;
    EXPECT_EQ(load.problems, (std::vector{HistoryProblem{HistoryProblem::Kind::TornLastEntry, lastStart, cut}}));
  }
}

struct Damage {
  const char* name;
  std::function<void(std::vector<uint8_t>& file, size_t second, size_t third)> apply;
  std::function<HistoryProblem(size_t second, size_t third)> problem;
};

class HistoryDamage : public ::testing::TestWithParam<Damage> {};

// The second of three entries is damaged; the first and the third survive.
TEST_P(HistoryDamage, CostsOnlyTheEntryItTouches) {
  const std::vector<GameRecord> games = {expertGame(1), wrapGame(), expertGame(2)};
  std::vector<uint8_t> file = fileOf(games);
  const size_t second = fileOf({games[0]}).size(), third = fileOf({games[0], games[1]}).size();
  GetParam().apply(file, second, third);
  const HistoryLoad load = decodeHistory(file);
  EXPECT_EQ(load.fault, HistoryFileFault::None);
  EXPECT_FALSE(load.tornTail);
  EXPECT_EQ(load.problems, std::vector{GetParam().problem(second, third)});
  ASSERT_EQ(load.games.size(), 2u);
  EXPECT_EQ(load.games[0], games[0]);
  EXPECT_EQ(load.games[1], games[2]);
}

HistoryProblem passedOver(size_t from, size_t to) { return {HistoryProblem::Kind::DamagedBytes, from, to}; }

HistoryProblem entryPassedOver(size_t at, EntryFault why, uint32_t version = 0) {
  return {HistoryProblem::Kind::EntryRefused, at, at, why, version};
}

// A frame whose checksum holds but whose payload is no game.
void replacePayload(std::vector<uint8_t>& file, size_t second, size_t third, std::vector<uint8_t> payload) {
  std::vector<uint8_t> frame = {0xF0, 'M', 'G', 0x0F};
  ByteWriter head;
  head.u32le(static_cast<uint32_t>(payload.size()));
  head.u32le(~static_cast<uint32_t>(payload.size()));
  head.u32le(adler32(payload));
  frame.insert(frame.end(), head.bytes().begin(), head.bytes().end());
  frame.insert(frame.end(), payload.begin(), payload.end());
  file.erase(file.begin() + static_cast<ptrdiff_t>(second), file.begin() + static_cast<ptrdiff_t>(third));
  file.insert(file.begin() + static_cast<ptrdiff_t>(second), frame.begin(), frame.end());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryDamage,
    ::testing::Values(
        Damage{"FlippedPayloadByte", [](auto& file, size_t second, size_t) { file[second + 30] ^= 0x40; },
               [](size_t second, size_t third) { return passedOver(second, third); }},
        Damage{"BrokenMark", [](auto& file, size_t second, size_t) { file[second] = 'x'; },
               [](size_t second, size_t third) { return passedOver(second, third); }},
        Damage{"SizeTooLarge", [](auto& file, size_t second, size_t) { file[second + 6] = 0x7f; },
               [](size_t second, size_t third) { return passedOver(second, third); }},
        Damage{"LostBytes",
               [](auto& file, size_t second, size_t) {
                 file.erase(file.begin() + static_cast<ptrdiff_t>(second) + 20,
                            file.begin() + static_cast<ptrdiff_t>(second) + 40);
               },
               [](size_t second, size_t third) { return passedOver(second, third - 20); }},
        Damage{"LaterVersion",
               [](auto& file, size_t second, size_t third) { replacePayload(file, second, third, {6, 0xAA}); },
               [](size_t second, size_t) { return entryPassedOver(second, EntryFault::UnknownVersion, 6); }},
        Damage{"NoGameInASoundFrame",
               [](auto& file, size_t second, size_t third) { replacePayload(file, second, third, {1, 0}); },
               [](size_t second, size_t) { return entryPassedOver(second, EntryFault::BadKind); }},
        Damage{"SummaryOfNoSize",
               [](auto& file, size_t second, size_t third) { replacePayload(file, second, third, {2, 0x7F, 1}); },
               [](size_t second, size_t) { return entryPassedOver(second, EntryFault::BadSummary); }}),
    [](const ::testing::TestParamInfo<Damage>& damage) { return std::string(damage.param.name); });

// Records the writer would keep but the reader must refuse: each fault is
// named both when checking the record and when reading its bytes back.
struct Fault {
  const char* name;
  bool infinite;
  std::function<void(GameRecord&)> spoil;
  EntryFault fault;
};

class RecordFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(RecordFaults, AreNamedOnBothSides) {
  GameRecord game = GetParam().infinite ? infiniteGame() : wrapGame();
  GetParam().spoil(game);
  EXPECT_EQ(recordCheck(game), GetParam().fault);
  for (const std::vector<uint8_t>& entry : {encodeHistoryEntry(game), version1Entry(game)}) {
    const EntryDecode decoded = decodeHistoryPayload(std::span(entry).subspan(16));
    EXPECT_FALSE(decoded.game);
    EXPECT_EQ(decoded.fault, GetParam().fault);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordFaults,
    ::testing::Values(
        Fault{"EmptyKind", false, [](GameRecord& g) { g.kind.clear(); }, EntryFault::BadKind},
        Fault{"KindWithSpace", false, [](GameRecord& g) { g.kind = "my board"; }, EntryFault::BadKind},
        Fault{"MoveOffTheBoard", false, [](GameRecord& g) { g.moves[1].x = 12; }, EntryFault::MoveOffTheBoard},
        Fault{"MoveAboveTheBoard", false, [](GameRecord& g) { g.moves[0].y = -1; }, EntryFault::MoveOffTheBoard},
        Fault{"NarrowWrap", false, [](GameRecord& g) { g.layout = {{2, 12, true}, std::vector<uint8_t>(24, 0)}; },
              EntryFault::BadBoardSize},
        Fault{"HugeBoard", false, [](GameRecord& g) { g.layout = {{2000, 1, false}, std::vector<uint8_t>(2000, 0)}; },
              EntryFault::BadBoardSize},
        Fault{"InfiniteBadRandomState", true, [](GameRecord& g) { g.infinite->randomState = 0; },
              EntryFault::BadRandomState},
        Fault{"InfiniteWithoutOrigin", true, [](GameRecord& g) { g.infinite->chunks.erase(g.infinite->chunks.begin()); },
              EntryFault::FirstChunkNotOrigin},
        Fault{"InfiniteChunkAfterTheLastMove", true, [](GameRecord& g) { g.infinite->chunks.back().afterMoves = 4; },
              EntryFault::ChunkAfterTheLastMove}),
    [](const ::testing::TestParamInfo<Fault>& fault) { return std::string(fault.param.name); });

// Touch is the newest source; one past it is still refused, as a move
// this copy cannot know the meaning of.
TEST(HistoryFormat, TouchMovesComeBackAndASourcePastTouchIsRefused) {
  GameRecord game = wrapGame();
  game.moves.push_back({Action::Reveal, 3, 4, 1000, MoveSource::Touch});
  game.moves.push_back({Action::Chord, 3, 4, 1200, MoveSource::Touch});
  ASSERT_EQ(recordCheck(game), EntryFault::None);
  const HistoryLoad load = decodeHistory(fileOf({game}));
  ASSERT_EQ(load.games.size(), 1u);
  EXPECT_EQ(load.games[0], game);
  game.moves.back().source = static_cast<MoveSource>(static_cast<uint8_t>(MoveSource::Touch) + 1);
  EXPECT_EQ(recordCheck(game), EntryFault::UnknownMove);
}

TEST(HistoryFormat, RefusesVersion1PayloadsNoWriterMade) {
  const std::vector<uint8_t> good = version1Payload(wrapGame());
  ASSERT_EQ(decodeHistoryPayload(good).game, wrapGame());
  const auto spoilt = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> payload = good;
    payload[at] = value;
    return decodeHistoryPayload(payload).fault;
  };
  // version, kind length and kind ("wrap-around-noguess", 19 bytes), start,
  // result, flags, time, board, width, height, mines, 18 bytes of layout.
  const size_t result = 1 + 1 + 19 + 1, board = result + 3, layoutEnd = board + 4 + 18;
  EXPECT_EQ(spoilt(result, 3), EntryFault::UnknownResult);
  EXPECT_EQ(spoilt(result + 1, 8), EntryFault::UnknownFlags);
  EXPECT_EQ(spoilt(board, 3), EntryFault::UnknownBoard);
  EXPECT_EQ(spoilt(board + 3, 21), EntryFault::MineCountMismatch);
  EXPECT_EQ(spoilt(layoutEnd + 1, 0x13), EntryFault::UnknownMove);
  EXPECT_EQ(spoilt(layoutEnd + 1, 0x14), EntryFault::UnknownMove);  // a source after touch
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  EXPECT_EQ(decodeHistoryPayload(longer).fault, EntryFault::BytesAfterTheEntry);
  EXPECT_EQ(decodeHistoryPayload(std::span(good).first(good.size() - 1)).fault, EntryFault::BadPointerSample);
  EXPECT_EQ(decodeHistoryPayload(std::span(good).first(layoutEnd)).fault, EntryFault::BadMoveCount);
  EXPECT_EQ(decodeHistoryPayload({}).fault, EntryFault::Empty);
}

}  // namespace
}  // namespace game::testing
