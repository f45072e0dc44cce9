// RMV replays: a game written and read back keeps its board, moves and
// times; files made by hand after the published layout (version 1 and 2)
// read as they should; damaged files are refused with the fault named.
#include "game/kept/rmv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/kept/bytes.h"
#include "game/kept/replay_file.h"
#include "rmv_hand_made.h"
#include "../layouts.h"

namespace game::testing {
namespace {

// Builds a classic game whose 150 moves are random picks (an action cast from 0, 1 or 2, and any
// cell), not legal play, so the round trip has to keep whatever moves it is given. Question marks
// are on for even seeds only.
GameRecord classicGame(const char* kind, int32_t width, int32_t height, int32_t mines, GameResult result,
                       uint32_t seed) {
  GameRecord game;
  game.kind = kind;
  game.startedAt = 1'765'432'100;
  game.result = result;
  game.questionMarks = seed % 2 == 0;
  game.layout = randomLayout(width, height, mines, false, seed);
  // Seeded with the same seed as the layout, so every run gets the same moves and a failing case
  // repeats.
  std::mt19937 random(seed);
  uint32_t time = 0;
  for (int i = 0; i < 150; ++i) {
    game.moves.push_back({static_cast<Action>(random() % 3), static_cast<int32_t>(random() % static_cast<uint32_t>(width)),
                          static_cast<int32_t>(random() % static_cast<uint32_t>(height)), time, MoveSource::Mouse});
    // The step is added after the move is pushed, so the first move is at 0 ms and each later one
    // is 0 to 899 ms after the one before.
    time += static_cast<uint32_t>(random() % 900);
  }
  // The game ends 17 ms after its last move, so playedMs cannot be mistaken for the last move's
  // time.
  game.playedMs = time + 17;
  return game;
}

// Uses EXPECT rather than ASSERT so that it can still return. A failed read gives an empty record,
// and the caller's comparisons then fail instead of dereferencing an empty optional.
GameRecord readBack(const GameRecord& game) {
  const RmvWrite written = writeRmv(game);
  EXPECT_EQ(written.fault, RmvWriteFault::None);
  const RmvRead read = readRmv(written.bytes);
  EXPECT_TRUE(read.fault.ok()) << static_cast<int>(read.fault.cause);
  return read.game.value_or(GameRecord{});
}

TEST(Rmv, AGameReadBackKeepsItsBoardMovesAndTimes) {
  const GameRecord games[] = {classicGame("expert-ranked", 30, 16, 99, GameResult::Won, 1),
                              classicGame("beginner", 9, 9, 10, GameResult::Lost, 2),
                              classicGame("custom-200x200x9999", 200, 200, 9999, GameResult::Left, 3)};
  // The kinds expected back: "expert-ranked" keeps its name, while an unranked "beginner" on 9 x 9
  // with 10 mines reads back as custom-9x9x10.
  const char* kinds[] = {"expert-ranked", "custom-9x9x10", "custom-200x200x9999"};
  for (size_t i = 0; i < std::size(games); ++i) {
    const GameRecord& game = games[i];
    const GameRecord back = readBack(game);
    EXPECT_EQ(back.kind, kinds[i]);
    EXPECT_EQ(back.layout.shape.width, game.layout.shape.width);
    EXPECT_EQ(back.layout.shape.height, game.layout.shape.height);
    EXPECT_EQ(back.layout.mines, game.layout.mines);
    EXPECT_EQ(back.moves, game.moves);
    EXPECT_EQ(back.playedMs, game.playedMs);
    EXPECT_EQ(back.result, game.result);
    EXPECT_EQ(back.questionMarks, game.questionMarks);
    EXPECT_EQ(back.startedAt, game.startedAt);
  }
}

// The pointer as kept: small steps go out as reduced moves, and the moves
// come back from the buttons alone, read by this game's own rules.
TEST(Rmv, AKeptPointerPathComesBackWithTheMovesItMade) {
  // The moves made here are the ones the pointer samples below imply, not the random ones, because
  // the reader rebuilds moves from the buttons.
  GameRecord game = classicGame("beginner-ranked", 8, 8, 10, GameResult::Won, 4);
  game.pointer = {
      {0, 40, 40, PointerEvent::Move},         {0, 40, 40, PointerEvent::LeftDown},
      {5, 41, 38, PointerEvent::Move},         {9, 33, 45, PointerEvent::Move},  // -8, +7: reduced
      {300, 33, 45, PointerEvent::Move},       {301, 33, 45, PointerEvent::LeftUp},  // reveal (2, 2)
      {400, -3, 70, PointerEvent::Move},       {410, 100, 20, PointerEvent::RightDown},  // mark (6, 1)
      {420, 100, 20, PointerEvent::RightUp},   {500, 20, 100, PointerEvent::LeftDown},
      {510, 20, 100, PointerEvent::RightDown}, {530, 21, 100, PointerEvent::RightUp},  // chord (1, 6)
      {540, 21, 100, PointerEvent::LeftUp},    {600, 127, 127, PointerEvent::MiddleDown},
      {640, 127, 127, PointerEvent::MiddleUp},  // chord (7, 7)
      {700, 200, 5, PointerEvent::LeftDown},   {710, 200, 5, PointerEvent::LeftUp},  // off the board
  };
  // As this game makes them from those buttons: the right press under the
  // held left marks, its release chords, the left release then reveals.
  game.moves = {{Action::Reveal, 2, 2, 301, MoveSource::Mouse}, {Action::Mark, 6, 1, 410, MoveSource::Mouse},
                {Action::Mark, 1, 6, 510, MoveSource::Mouse},   {Action::Chord, 1, 6, 530, MoveSource::Mouse},
                {Action::Reveal, 1, 6, 540, MoveSource::Mouse}, {Action::Chord, 7, 7, 640, MoveSource::Mouse}};
  // Set after the last sample at 710 ms.
  game.playedMs = 800;
  const GameRecord back = readBack(game);
  auto at = back.pointer.begin();
  for (const PointerSample& sample : game.pointer) {
    // The search resumes after the previous hit, so the samples must come back in their order as
    // well as be present.
    at = std::find(at, back.pointer.end(), sample);
    ASSERT_NE(at, back.pointer.end()) << "every sample goes out as it is: " << sample.time;
  }
  // Between 301 and 400 the pointer crossed 36 pixels: it goes out every 8 ms on its way.
  const auto between = std::find_if(back.pointer.begin(), back.pointer.end(), [](const PointerSample& p) { return p.time == 309; });
  // 309 is 8 ms after the left release at 301, the first filler sample on the way to (-3, 70) at
  // 400.
  ASSERT_NE(between, back.pointer.end());
  EXPECT_EQ(between->event, PointerEvent::Move);
  // A filler sample lies on the path between the two kept x positions, 33 and -3.
  EXPECT_TRUE(between->x >= -3 && between->x <= 33) << between->x;
  EXPECT_EQ(back.moves, game.moves);
}

// The four cases are refused for different reasons. One board wraps around, one is infinite, one
// game lasts 1 << 24 ms, and one board is 256 columns wide, one more than the byte the column
// count takes in an RMV board section.
TEST(Rmv, OnlyPlainClassicGamesAreWritten) {
  GameRecord wrap = classicGame("wrap-around", 12, 12, 20, GameResult::Won, 5);
  wrap.layout.shape.wrap = true;
  GameRecord endless;
  endless.kind = "infinite-10";
  endless.infinite = InfiniteGame{10, 5, {{}}, 0, 10, 0};
  GameRecord slow = classicGame("expert", 30, 15, 99, GameResult::Left, 6);
  // 16,777,216 ms is one past the largest time the 24 bits of an RMV event timestamp can hold,
  // which is 16,777,215.
  slow.playedMs = 1u << 24;
  GameRecord wide = classicGame("custom-256x5x10", 256, 5, 10, GameResult::Won, 7);
  EXPECT_EQ(writeRmv(wrap).fault, RmvWriteFault::WrapBoard);
  EXPECT_EQ(writeRmv(endless).fault, RmvWriteFault::InfiniteBoard);
  EXPECT_EQ(writeRmv(slow).fault, RmvWriteFault::GameTooLong);
  EXPECT_EQ(writeRmv(wide).fault, RmvWriteFault::BoardTooLarge);
  // Those go out in this program's own format and come back whole.
  for (const GameRecord& game : {wrap, endless}) {
    const ReplayFile file = replayFileOf(game);
    EXPECT_EQ(file.format, ReplayFormat::Own);
    const ReplayRead read = readReplayFile(file.bytes);
    ASSERT_TRUE(read.game) << static_cast<int>(read.fault.cause);
    EXPECT_EQ(*read.game, game);
  }
  // A plain classic game picks RMV, and that file is readable through the same entry point.
  const ReplayFile rmv = replayFileOf(classicGame("expert", 30, 15, 99, GameResult::Won, 8));
  EXPECT_EQ(rmv.format, ReplayFormat::Rmv);
  EXPECT_TRUE(readReplayFile(rmv.bytes).game);
  // Bytes that are neither format get NotReplayFile rather than an RMV or own-format fault.
  EXPECT_EQ(readReplayFile(std::vector<uint8_t>{'G', 'I', 'F'}).fault.cause, ReplayCause::NotReplayFile);
}

// In version 1 files the mouse coordinates carry offsets of 12 and 56, which the reader removes,
// and timestamp-change events are allowed.
TEST(Rmv, ReadsAVersionOneFile) {
  HandMade file(1);
  auto& e = file.events;
  // Event 0, five bytes long, is only valid in version 1; the damage cases refuse it in version 2.
  e.insert(e.end(), {0, 0, 0, 0, 9});  // an old timestamp change
  // Written at (52, 80) and read as (40, 24), which is cell (40 / 16, 24 / 16) = (2, 1).
  mouse(e, 1, 2, 10, 40, 24);           // left down on (2, 1)
  mouse(e, 1, 3, 20, 40, 24);           // left up: reveal (2, 1)
  // This event is skipped: it adds no move, because the moves come from the buttons.
  e.insert(e.end(), {19, 2, 1});        // open_1 at (2, 1), passed over
  mouse(e, 1, 4, 30, 2, 2);             // right down: mark (0, 0)
  // 0x012C is 300, which becomes playedMs.
  e.insert(e.end(), {16, 0, 0x01, 0x2C});  // win at 300 ms
  const RmvRead read = readRmv(file.file());
  ASSERT_TRUE(read.game) << static_cast<int>(read.fault.cause);
  const GameRecord& game = *read.game;
  // The kind is derived from the 4 x 3 board with two mines.
  EXPECT_EQ(game.kind, "custom-4x3x2");
  EXPECT_EQ(game.startedAt, 1'700'000'000);
  // The mines at (0, 0) and (3, 2) land at row-major indices 0 and 2 * 4 + 3 = 11.
  EXPECT_EQ(game.layout.mines, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  // The default property section begins with 1. The next test's section begins with 0 and expects
  // no question marks.
  EXPECT_TRUE(game.questionMarks);
  EXPECT_EQ(game.result, GameResult::Won);
  EXPECT_EQ(game.playedMs, 300u);
  // The left press makes no move; the release reveals at 20 ms and the right press marks at 30 ms.
  EXPECT_EQ(game.moves, (std::vector<Move>{{Action::Reveal, 2, 1, 20, MoveSource::Mouse},
                                           {Action::Mark, 0, 0, 30, MoveSource::Mouse}}));
  // The first pointer sample keeps the press with the offsets removed.
  EXPECT_EQ(game.pointer.front(), (PointerSample{10, 40, 24, PointerEvent::LeftDown}));
}

// With 32-pixel squares every coordinate is halved to the game's 16-pixel cells, rounding down.
TEST(Rmv, ReadsReducedMovesAndScalesLargeSquares) {
  HandMade file(2);
  // A seven-byte property section is allowed because its length is given in the header.
  file.properties = {0, 1, 0, 3, 2, 0, 32};  // squares of 32 pixels
  auto& e = file.events;
  // (70, 40) at 100 ms becomes (35, 20).
  mouse(e, 2, 1, 100, 70, 40);
  // Moves to (62, 47) at 355 ms, which halves to (31, 23).
  e.insert(e.end(), {28, 255, 0x87});  // x - 8, y + 7, 255 ms later
  // -1 stays -1 when halved, so the division rounds down, not toward zero.
  mouse(e, 2, 2, 400, -1, 40);         // left down left of the board
  // Moves to (1, 40) at 401 ms, which halves to (0, 20).
  e.insert(e.end(), {28, 1, 0x20});    // x + 2
  // (65, 33) halves to (32, 16), cell (2, 1). The press began off the board, yet the release still
  // reveals.
  mouse(e, 2, 3, 402, 65, 33);         // left up on (2, 1)
  // 0x01F4 is 500 ms; a blast makes the result Lost.
  e.insert(e.end(), {15, 0, 1, 0xF4});  // blast at 500 ms
  const RmvRead read = readRmv(file.file());
  ASSERT_TRUE(read.game) << static_cast<int>(read.fault.cause);
  EXPECT_EQ(read.game->pointer, (std::vector<PointerSample>{{100, 35, 20, PointerEvent::Move},
                                                            {355, 31, 23, PointerEvent::Move},
                                                            {400, -1, 20, PointerEvent::LeftDown},
                                                            {401, 0, 20, PointerEvent::Move},
                                                            {402, 32, 16, PointerEvent::LeftUp}}));
  EXPECT_EQ(read.game->moves, (std::vector<Move>{{Action::Reveal, 2, 1, 402, MoveSource::Mouse}}));
  EXPECT_EQ(read.game->result, GameResult::Lost);
  EXPECT_FALSE(read.game->questionMarks);
}

// spoil changes one section of a good file. cause and offset are the fault the reader must name,
// and offset is the byte at which it is met.
struct Damage {
  const char* name;
  std::function<void(HandMade&)> spoil;
  ReplayCause cause;
  uint64_t offset = 0;
};

class RmvDamage : public ::testing::TestWithParam<Damage> {};

// Two mouse events of 9 bytes each, then a four-byte end at 50 ms. Starting at 65, the end begins
// at 65 + 18 = 83, which is where the NoEnd and EndCutShort cases are refused.
TEST_P(RmvDamage, IsNamed) {
  HandMade file(2);
  mouse(file.events, 2, 2, 10, 8, 8);
  mouse(file.events, 2, 3, 20, 8, 8);
  file.events.insert(file.events.end(), {17, 0, 0, 50});
  GetParam().spoil(file);
  const RmvRead read = readRmv(file.file());
  EXPECT_FALSE(read.game);
  EXPECT_EQ(read.fault.cause, GetParam().cause);
  // The offset must match exactly, not only the cause.
  EXPECT_EQ(read.fault.offset, GetParam().offset);
}

// The board section starts at byte 42 and its mines at 50, the preflags
// or else the properties at 54, the events at 65 (with no preflags).
INSTANTIATE_TEST_SUITE_P(
    Cases, RmvDamage,
    ::testing::Values(
        Damage{"UnknownVersion", [](HandMade& f) { f.version_ = 3; }, ReplayCause::UnknownRmvVersion, 4},
        Damage{"EmptyBoard", [](HandMade& f) { f.cols = 0; }, ReplayCause::EmptyBoard, 42},
        Damage{"MineOffTheBoard", [](HandMade& f) { f.mines = {0, 0, 4, 0}; }, ReplayCause::MineOffBoard, 52},
        Damage{"TwoMinesOnACell", [](HandMade& f) { f.mines = {1, 1, 1, 1}; }, ReplayCause::TwoMinesOnOneCell, 52},
        Damage{"MoreMinesThanCells", [](HandMade& f) { f.cols = f.rows = 1; }, ReplayCause::MoreMinesThanCells, 42},
        Damage{"BoardSizeWrong", [](HandMade& f) { f.boardSize = 9; }, ReplayCause::BoardSizeMismatch, 42},
        Damage{"PreflagSizeWrong", [](HandMade& f) { f.preflags = {0, 1, 1, 1}, f.preflaggedSize = 6; },
               ReplayCause::PreflagSizeMismatch, 54},
        Damage{"PreflagSectionWithoutItsCount", [](HandMade& f) { f.preflaggedSize = 2; },
               ReplayCause::PreflagSizeMismatch, 54},
        Damage{"PreflagOffTheBoard", [](HandMade& f) { f.preflags = {0, 1, 0, 3}; }, ReplayCause::PreflagOffBoard, 56},
        Damage{"TwoPreflagsOnACell", [](HandMade& f) { f.preflags = {0, 2, 1, 1, 1, 1}; },
               ReplayCause::TwoPreflagsOnOneCell, 58},
        Damage{"SquareSizeZero", [](HandMade& f) { f.properties = {0, 0, 0, 3, 0, 0, 0}; },
               ReplayCause::SquareSizeZero, 60},
        Damage{"UnknownEvent", [](HandMade& f) { f.events.insert(f.events.begin(), 8); }, ReplayCause::UnknownEvent, 65},
        Damage{"TimestampChangeInVersionTwo", [](HandMade& f) { f.events.insert(f.events.begin(), 0); },
               ReplayCause::UnknownEvent, 65},
        Damage{"NoEnd", [](HandMade& f) { f.events.resize(f.events.size() - 4), f.checksum.clear(); },
               ReplayCause::EventsEndEarly, 83},
        Damage{"EndCutShort", [](HandMade& f) { f.events.resize(f.events.size() - 1), f.checksum.clear(); },
               ReplayCause::CutShortEnd, 83}),
    [](const ::testing::TestParamInfo<Damage>& damage) { return std::string(damage.param.name); });

// Every proper prefix of a good file, from 0 bytes up to one byte short, must be refused.
TEST(Rmv, EveryCutShortFileIsRefusedAndNothingElse) {
  const std::vector<uint8_t> whole = writeRmv(classicGame("expert", 30, 16, 99, GameResult::Won, 9)).bytes;
  for (size_t size = 0; size < whole.size(); ++size) {
    const RmvRead read = readRmv(std::span(whole).first(size));
    EXPECT_FALSE(read.game) << size;
    EXPECT_FALSE(read.fault.ok()) << size;
  }
  // Three bytes cannot hold the four-byte magic, so the cause is NotRmv.
  EXPECT_EQ(readRmv(std::span(whole).first(3)).fault.cause, ReplayCause::NotRmv);
  // One byte over the limit gives TooLarge even though all-zero bytes also lack the magic, so the
  // size check comes first.
  EXPECT_EQ(readRmv(std::vector<uint8_t>(largestRmvFile + 1, 0)).fault.cause, ReplayCause::TooLarge);
}

}  // namespace
}  // namespace game::testing
