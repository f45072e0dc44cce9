// EVF replays: a game written and read back keeps its board, moves, times
// and pointer path as the format holds it; a tiny game's bytes stand where
// the public description puts them; files of every version made by hand
// after that description read as they should; damaged files are refused
// with the fault named.
#include "game/kept/evf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/kept/bytes.h"
#include "game/kept/rmv_codes.h"
#include "exported_games.h"

namespace game::testing {
namespace {

GameRecord readBack(const GameRecord& game) {
  const EvfWrite written = writeEvf(game);
  EXPECT_EQ(written.fault, RmvWriteFault::None);
  const EvfRead read = readEvf(written.bytes);
  EXPECT_TRUE(read.fault.ok()) << static_cast<int>(read.fault.cause) << " at " << read.fault.offset;
  return read.game.value_or(GameRecord{});
}

TEST(Evf, SeededGamesReadBackWithTheirBoardMovesTimesAndPath) {
  const GameRecord games[] = {seededGame("expert-ranked", 30, 16, 99, GameResult::Won, 1, true),
                              seededGame("beginner", 9, 9, 10, GameResult::Lost, 2, false),
                              seededGame("intermediate", 16, 16, 40, GameResult::Left, 3, true),
                              seededGame("custom-200x180x7000", 200, 180, 7000, GameResult::Won, 4, true)};
  const char* kinds[] = {"expert-ranked", "custom-9x9x10", "intermediate-ranked", "custom-200x180x7000"};
  for (size_t i = 0; i < std::size(games); ++i) {
    SCOPED_TRACE(kinds[i]);
    const GameRecord& game = games[i];
    const GameRecord back = readBack(game);
    EXPECT_EQ(back.kind, kinds[i]);
    EXPECT_EQ(back.layout.shape.width, game.layout.shape.width);
    EXPECT_EQ(back.layout.mines, game.layout.mines);
    EXPECT_EQ(back.moves, asMouseMoves(game.moves));
    EXPECT_EQ(back.pointer, evfPointerPath(game));
    EXPECT_EQ(back.playedMs, game.playedMs);
    EXPECT_EQ(back.questionMarks, game.questionMarks);
    EXPECT_EQ(back.startedAt, game.startedAt);
  }
}

// The path as the file keeps it: on its curve between samples, a place off
// the board at the board's far corner.
TEST(Evf, ThePathGoesOutOnItsCurveAndOffTheBoardAtTheCorner) {
  GameRecord game = seededGame("beginner-ranked", 8, 8, 10, GameResult::Left, 5, false);
  game.moves.resize(1);
  game.pointer = {{0, 40, 40, PointerEvent::LeftDown}, {0, 40, 40, PointerEvent::LeftUp},
                  {100, -7, 200, PointerEvent::Move},  {140, 20, 20, PointerEvent::Move}};
  const std::vector<PointerSample> path = evfPointerPath(game);
  // The reader's library takes a press or a move first: a move is put before the release.
  ASSERT_GE(path.size(), 5u);
  EXPECT_EQ(path[0], (PointerSample{0, 40, 40, PointerEvent::LeftDown}));
  EXPECT_EQ(path[1], (PointerSample{0, 40, 40, PointerEvent::LeftUp}));
  EXPECT_EQ(path[2].time, 8u);
  EXPECT_TRUE(std::find(path.begin(), path.end(), PointerSample{100, 128, 128, PointerEvent::Move}) != path.end());
  EXPECT_EQ(path.back(), (PointerSample{140, 20, 20, PointerEvent::Move}));
  game.pointer.erase(game.pointer.begin());
  EXPECT_EQ(evfPointerPath(game).front(), (PointerSample{0, 40, 40, PointerEvent::Move}));
  EXPECT_EQ(readBack(game).pointer, evfPointerPath(game));
}

// A reveal of (3, 0) and a flag on (0, 0) of a 4 x 3 board with mines at
// (0, 0) and (3, 2), won in 1.234 s, every byte where the description of
// version 0.4 puts it.
TEST(Evf, ATinyGameIsLaidOutAsTheDescriptionSays) {
  GameRecord game;
  game.kind = "custom-4x3x2";
  game.startedAt = 1'700'000'000;
  game.result = GameResult::Won;
  game.playedMs = 1234;
  game.questionMarks = true;
  game.layout = fieldOf({"*...", "....", "...*"});
  game.moves = {{Action::Reveal, 3, 0, 0, MoveSource::Mouse}, {Action::Mark, 0, 0, 300, MoveSource::Mouse}};
  const std::vector<uint8_t> bytes = writeEvf(game).bytes;
  const std::string name = rmv::cloneName;
  std::vector<uint8_t> expected = {
      4,                                        // version
      0x80 | 0x40 | 0x20,                       // won, official, fair (a flag: not NF)
      0x80,                                     // question marks
      3, 4, 0, 2, 16, 0, 0, 0, 2,               // rows, columns, mines, square, mode, 3BV
      0, 0, 0x04, 0xD2,                         // 1234 ms
      'X', 'X',                                 // no country
      0x00, 0x06, 0x0A, 0x24, 0x18, 0x1E, 0x40, 0x00,  // 1'700'000'000 s in µs
      0x00, 0x06, 0x0A, 0x24, 0x18, 0x31, 0x14, 0x50,  // and 1.234 s later
  };
  expected.insert(expected.end(), name.begin(), name.end());
  expected.insert(expected.end(), {0, 0, 0, 0,  // player, race, uniqueness
                                   0, 0,        // no device id
                                   0x80, 0x10,  // mines: bits 0 and 11
                                   0, 0,        // no custom figures
                                   2, 0, 0, 56, 0, 8,             // left press at (56, 8)
                                   3, 0, 0, 0, 0, 0,              // left release there
                                   255, 1, 44, 4, 0, 0xFF, 0xD0, 0, 0,  // 300 ms on, right press at (8, 8)
                                   5, 0, 0, 0, 0, 0,              // right release
                                   0,                             // end of events
                                   0, 0});                        // no checksum
  EXPECT_EQ(bytes, expected);
}

// Bytes of a file made by hand: the header of `version` for a 4 x 3 board
// with mines at (0, 0) and (3, 2), square size `square`, then `events`.
struct HandMade {
  uint8_t version = 4;
  uint8_t settings = 0;
  uint8_t square = 16;
  uint16_t mines = 2;
  uint8_t rows = 3, cols = 4;
  uint32_t timeMs = 500;
  std::string program = "Meta 3.2";
  std::vector<uint8_t> board = {0x80, 0x10};
  std::vector<uint8_t> events;
  std::vector<uint8_t> file() const;
};

std::vector<uint8_t> HandMade::file() const {
  ByteWriter out;
  const auto text = [&](const std::string& value) {
    out.append({reinterpret_cast<const uint8_t*>(value.data()), value.size()});
    out.u8(0);
  };
  out.u8(version);
  out.u8(0);
  if (version >= 3) out.u8(settings);
  out.u8(rows);
  out.u8(cols);
  out.u16be(mines);
  out.u8(square);
  out.u16be(0);
  out.u16be(3);
  if (version == 4) {
    out.u32be(timeMs);
    out.u8('A'), out.u8('T');
    out.u32be(0), out.u32be(0), out.u32be(0), out.u32be(0);
    text(program);
    text("someone"), text(""), text("");
    out.u16be(2), out.u8(7), out.u8(7);  // a device id
  } else {
    out.u8(static_cast<uint8_t>(timeMs >> 16)), out.u16be(static_cast<uint16_t>(timeMs));
    text(program);
    text("someone"), text(""), text("");
    text("1700000000000000"), text("1700000000500000"), text("AT");
    if (version >= 2) text("device");
  }
  out.append(board);
  if (version == 4) out.u16be(1), text("a figure");
  out.append(events);
  return std::move(out.bytes());
}

// An old event: code, 3-byte time, 2-byte position.
void oldEvent(std::vector<uint8_t>& e, uint8_t code, uint32_t time, uint16_t x, uint16_t y) {
  e.insert(e.end(), {code, static_cast<uint8_t>(time >> 16), static_cast<uint8_t>(time >> 8), static_cast<uint8_t>(time),
                     static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x), static_cast<uint8_t>(y >> 8), static_cast<uint8_t>(y)});
}

// A version 0.4 event: code, time step, position step.
void event(std::vector<uint8_t>& e, uint8_t code, uint8_t step, int16_t dx, int16_t dy) {
  e.insert(e.end(), {code, step, static_cast<uint8_t>(static_cast<uint16_t>(dx) >> 8), static_cast<uint8_t>(dx),
                     static_cast<uint8_t>(static_cast<uint16_t>(dy) >> 8), static_cast<uint8_t>(dy)});
}

Move reveal(int32_t x, int32_t y, uint32_t t) { return {Action::Reveal, x, y, t, MoveSource::Mouse}; }
Move mark(int32_t x, int32_t y, uint32_t t) { return {Action::Mark, x, y, t, MoveSource::Mouse}; }
Move chord(int32_t x, int32_t y, uint32_t t) { return {Action::Chord, x, y, t, MoveSource::Mouse}; }

TEST(Evf, ReadsEveryOlderVersion) {
  for (const uint8_t version : std::vector<uint8_t>{0, 1, 2, 3}) {
    SCOPED_TRACE(static_cast<int>(version));
    HandMade file;
    file.version = version;
    file.settings = 0x80;
    auto& e = file.events;
    oldEvent(e, 1, 0, 60, 20);
    oldEvent(e, 2, 10, 60, 8);    // left press on (3, 0)
    oldEvent(e, 3, 30, 60, 8);    // its release: the clock starts
    oldEvent(e, 4, 130, 8, 8);    // a right press flags (0, 0)
    oldEvent(e, 5, 150, 8, 8);
    oldEvent(e, 77, 160, 0, 0);   // a code kept for later, passed over
    if (version == 2) {
      e.push_back(0);
      e.insert(e.end(), 32, 0xAB);  // the checksum
    } else {
      e.push_back(255);
    }
    const EvfRead read = readEvf(file.file());
    ASSERT_TRUE(read.game) << static_cast<int>(read.fault.cause) << " at " << read.fault.offset;
    const GameRecord& game = *read.game;
    EXPECT_EQ(game.kind, "custom-4x3x2");
    EXPECT_EQ(game.layout.mines, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(game.playedMs, 500u);
    EXPECT_EQ(game.startedAt, 1'700'000'000);
    EXPECT_EQ(game.questionMarks, version == 3);
    EXPECT_EQ(game.moves, (std::vector<Move>{reveal(3, 0, 0), mark(0, 0, 100)}));
    EXPECT_EQ(game.pointer.front(), (PointerSample{0, 60, 20, PointerEvent::Move}));
    EXPECT_EQ(game.result, GameResult::Left);
  }
}

// What other programs put in a version 0.4 file: pauses, game state, board
// and figure events, the buttons that need the state of the others, flags
// placed before the start, squares of another size.
TEST(Evf, ReadsAnotherProgramsVersionFourFile) {
  HandMade file;
  file.square = 32;
  file.settings = 0x80;
  auto& e = file.events;
  event(e, 8, 0, 16, 80);                 // a flag on (0, 2) before the start
  event(e, 1, 0, 100, -64);               // to (116, 16): (3, 0)
  event(e, 10, 20, 0, 0);                 // left pressed
  event(e, 10, 5, 0, 0);                  // and released: the clock starts at 25 ms
  e.insert(e.end(), {81, 3});             // a game state event, 3 ms
  e.insert(e.end(), {103, 2, 0, 0, 0, 0});  // a board event, 2 ms
  e.insert(e.end(), {200, 0, 0x27, 0x10, 0, 0, 0, 0, 0, 0, 0, 0});  // a number figure
  e.insert(e.end(), {201, 0, 0x27, 0x10, 'h', 'i', 0});             // a text figure
  e.insert(e.end(), {255, 0x03, 0xE8});   // a 1000 ms pause
  event(e, 1, 0, 0, 96);                  // to (116, 112): off the board
  event(e, 1, 0, -20, -32);               // to (96, 80): (3, 2) at 32 pixels a square
  event(e, 2, 10, -96, -80);              // (0, 0): left pressed
  event(e, 9, 10, 0, 0);                  // the button that is up: right, a chord
  event(e, 11, 10, 0, 0);                 // right released: the chord on (0, 0)
  event(e, 3, 10, 0, 0);
  e.push_back(0);
  e.insert(e.end(), {0, 3, 1, 2, 3});     // a checksum
  const EvfRead read = readEvf(file.file());
  ASSERT_TRUE(read.game) << static_cast<int>(read.fault.cause) << " at " << read.fault.offset;
  const GameRecord& game = *read.game;
  EXPECT_EQ(game.preflags, 1u);
  EXPECT_EQ(game.moves, (std::vector<Move>{mark(0, 2, 0), reveal(3, 0, 0), chord(0, 0, 1035)}));
  const std::vector<PointerSample> path = {
      {0, 58, 8, PointerEvent::Move},          {0, 58, 8, PointerEvent::LeftDown},
      {0, 58, 8, PointerEvent::LeftUp},        {1005, 64, 48, PointerEvent::Move},
      {1005, 48, 40, PointerEvent::Move},      {1015, 0, 0, PointerEvent::LeftDown},
      {1025, 0, 0, PointerEvent::RightDown},   {1035, 0, 0, PointerEvent::RightUp},
      {1045, 0, 0, PointerEvent::LeftUp}};
  EXPECT_EQ(game.pointer, path);
  EXPECT_TRUE(game.questionMarks);
}

// Another program's buttons written again are read by its rules again: the
// file says it was transcoded, with this game as the transcoder.
TEST(Evf, AnotherProgramsGameWrittenAgainKeepsItsMoves) {
  HandMade file;
  auto& e = file.events;
  event(e, 2, 0, 56, 8);    // left press on (3, 0)
  event(e, 3, 10, 0, 0);    // release: reveal
  event(e, 2, 100, -48, 0);  // (0, 0): left press
  event(e, 4, 10, 0, 0);    // right press under it: the recording programs chord, this game marks
  event(e, 5, 10, 0, 0);
  event(e, 3, 10, 0, 0);
  e.push_back(0);
  e.insert(e.end(), {0, 0});
  const EvfRead read = readEvf(file.file());
  ASSERT_TRUE(read.game);
  EXPECT_EQ(read.game->moves, (std::vector<Move>{reveal(3, 0, 0), chord(0, 0, 120)}));
  const EvfWrite written = writeEvf(*read.game);
  ASSERT_FALSE(written.bytes.empty());
  EXPECT_EQ(written.bytes[1] & 0x08, 0x08);
  const EvfRead again = readEvf(written.bytes);
  ASSERT_TRUE(again.game);
  EXPECT_EQ(again.game->moves, read.game->moves);
}

struct Damage {
  const char* name;
  std::function<void(HandMade&)> spoil;
  ReplayCause cause;
  uint64_t offset = 0;
};

class EvfDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(EvfDamage, IsNamed) {
  HandMade file;
  event(file.events, 2, 0, 56, 8);
  event(file.events, 3, 10, 0, 0);
  file.events.insert(file.events.end(), {0, 0, 0});
  GetParam().spoil(file);
  const EvfRead read = readEvf(file.file());
  EXPECT_FALSE(read.game);
  EXPECT_EQ(read.fault.cause, GetParam().cause);
  EXPECT_EQ(read.fault.offset, GetParam().offset);
}

// The hand-made file's board starts at byte 57, its events at 70.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvfDamage,
    ::testing::Values(
        Damage{"UnknownVersion", [](HandMade& f) { f.version = 5; }, ReplayCause::UnknownEvfVersion},
        Damage{"EmptyBoard", [](HandMade& f) { f.rows = 0; }, ReplayCause::EmptyBoard, 3},
        Damage{"MoreMinesThanCells", [](HandMade& f) { f.mines = 13; }, ReplayCause::MoreMinesThanCells, 5},
        Damage{"SquareSizeZero", [](HandMade& f) { f.square = 0; }, ReplayCause::SquareSizeZero, 7},
        Damage{"GameTooLong", [](HandMade& f) { f.timeMs = longestRmvGameMs + 1; }, ReplayCause::GameTooLong},
        Damage{"MinesNotAsCounted", [](HandMade& f) { f.board = {0x80, 0x30}; }, ReplayCause::MineCountMismatch, 57},
        Damage{"UnknownEvent", [](HandMade& f) { f.events.insert(f.events.begin(), 50); }, ReplayCause::UnknownEvent, 70},
        Damage{"TwoFlagsBeforeTheStartOnACell",
               [](HandMade& f) {
                 std::vector<uint8_t> flags;
                 event(flags, 8, 0, 8, 8);
                 event(flags, 8, 0, 0, 0);
                 f.events.insert(f.events.begin(), flags.begin(), flags.end());
               },
               ReplayCause::TwoPreflagsOnOneCell, 76},
        Damage{"EventsWithoutEnd", [](HandMade& f) { f.events.resize(f.events.size() - 3); },
               ReplayCause::EventsEndEarly, 82},
        Damage{"ChecksumCutShort", [](HandMade& f) { f.events.back() = 9; }, ReplayCause::CutShortEnd, 83}),
    [](const ::testing::TestParamInfo<Damage>& damage) { return std::string(damage.param.name); });

TEST(Evf, EveryCutShortFileIsRefusedAndNothingElse) {
  const std::vector<uint8_t> whole = writeEvf(seededGame("expert", 30, 16, 99, GameResult::Won, 9, true)).bytes;
  ASSERT_TRUE(readEvf(whole).game);
  for (size_t size = 0; size < whole.size(); ++size) {
    const EvfRead read = readEvf(std::span(whole).first(size));
    EXPECT_FALSE(read.game) << size;
    EXPECT_FALSE(read.fault.ok()) << size;
  }
  EXPECT_EQ(readEvf(std::vector<uint8_t>(largestRmvFile + 1, 0)).fault.cause, ReplayCause::TooLarge);
}

TEST(Evf, OnlyPlainClassicGamesAreWritten) {
  GameRecord wrap = seededGame("wrap-around", 12, 12, 20, GameResult::Won, 10, false);
  wrap.layout.shape.wrap = true;
  GameRecord slow = seededGame("expert", 30, 15, 99, GameResult::Left, 11, false);
  slow.playedMs = longestRmvGameMs + 1;
  EXPECT_EQ(writeEvf(wrap).fault, RmvWriteFault::WrapBoard);
  EXPECT_EQ(writeEvf(slow).fault, RmvWriteFault::GameTooLong);
}

}  // namespace
}  // namespace game::testing
