// RAWVF replay texts: a game written and read back keeps its board, moves,
// times and pointer path; a tiny game's text is what the public description
// makes of it; a text as the community's converters write it reads as it
// should; damaged texts are refused with the fault named.
#include "game/kept/rawvf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exported_games.h"

namespace game::testing {
namespace {

// Both conversions copy byte for byte, with no change of encoding or line ends.
std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }
std::string textOf(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

RawvfRead readText(const std::string& text) { return readRawvf(bytesOf(text)); }

// Each game is written, checked to look like RAWVF, then read back. Moves are compared with
// asMouseMoves of the written moves, and the pointer with rawvfPointerPath, so the test only asks
// for what those helpers say the format keeps.
TEST(Rawvf, SeededGamesReadBackWithTheirBoardMovesTimesAndPath) {
  const GameRecord games[] = {seededGame("expert-ranked", 30, 16, 99, GameResult::Won, 1, true),
                              seededGame("beginner", 9, 9, 10, GameResult::Lost, 2, false),
                              seededGame("custom-200x180x7000", 200, 180, 7000, GameResult::Left, 4, true)};
  for (const GameRecord& game : games) {
    SCOPED_TRACE(game.kind);
    const RawvfWrite written = writeRawvf(game);
    ASSERT_EQ(written.fault, RmvWriteFault::None);
    ASSERT_TRUE(looksLikeRawvf(written.bytes));
    const RawvfRead read = readRawvf(written.bytes);
    // On failure, the message prints the fault's cause and its byte offset.
    ASSERT_TRUE(read.game) << static_cast<int>(read.fault.cause) << " at " << read.fault.offset;
    const GameRecord& back = *read.game;
    EXPECT_EQ(back.layout.shape.width, game.layout.shape.width);
    EXPECT_EQ(back.layout.mines, game.layout.mines);
    EXPECT_EQ(back.moves, asMouseMoves(game.moves));
    EXPECT_EQ(back.playedMs, game.playedMs);
    EXPECT_EQ(back.questionMarks, game.questionMarks);
    EXPECT_EQ(back.startedAt, game.startedAt);
    EXPECT_EQ(back.pointer, rawvfPointerPath(game));
  }
}

// A reveal of (3, 0) and a flag on (0, 0) of a 4 x 3 board with mines at
// (0, 0) and (3, 2), won in 1.234 s; the flag by key.
TEST(Rawvf, ATinyGameIsWrittenAsTheDescriptionSays) {
  GameRecord game;
  game.kind = "custom-4x3x2";
  game.startedAt = 1'700'000'000;
  game.result = GameResult::Won;
  game.playedMs = 1234;
  game.questionMarks = true;
  // '*' marks a mine. The expected events are one-based, so the reveal of (3, 0) shows as "4 1"
  // and the keyed flag on (0, 0) as "1 1" at pixel (8 8).
  game.layout = fieldOf({"*...", "....", "...*"});
  game.moves = {{Action::Reveal, 3, 0, 0, MoveSource::Mouse}, {Action::Mark, 0, 0, 300, MoveSource::Keyboard}};
  game.pointer = {{0, 50, 9, PointerEvent::LeftDown}, {0, 50, 9, PointerEvent::LeftUp}};
  // playedMs 1234 comes out as "Time: 1.234". The number lines after the first click follow the
  // opening's flood outward from (4, 1), and "won" closes the events.
  EXPECT_EQ(textOf(writeRawvf(game).bytes),
            "RawVF_Version: Rev6\n"
            "Program: Minesweeper Orlendis Demo\n"
            "Player: \n"
            "Level: Custom\n"
            "Width: 4\n"
            "Height: 3\n"
            "Mines: 2\n"
            "Marks: On\n"
            "Time: 1.234\n"
            "BBBV: 2\n"
            "Status: won\n"
            "Timestamp: 1700000000\n"
            "Mode: Classic\n"
            "Style: FL\n"
            "Board:\n"
            "*000\n"
            "0000\n"
            "000*\n"
            "Events:\n"
            "0.000 lc 4 1 (50 9)\n"
            "0.000 lr 4 1 (50 9)\n"
            "number0 4 1\n"  // the opening, as its flood goes
            "number1 4 2\n"
            "number1 3 2\n"
            "number0 3 1\n"
            "number1 2 2\n"
            "number1 2 1\n"
            "0.300 rc 1 1 (8 8)\n"
            "flag 1 1\n"
            "0.300 rr 1 1 (8 8)\n"
            "won\n");
}

// As the converters write a Viennasweeper or Arbiter game: a start, times to
// the hundredth, one before the start, board events, a Shift chord.
TEST(Rawvf, ReadsAConvertersText) {
  // Converter quirks in one text: CRLF line ends, mixed-case keys, a Timestamp that is not a
  // number, a blank line, an mv before the start, a trailing "(l)", and a Shift press "sc".
  const RawvfRead read = readText(
      "RawVF_Version: Rev6\r\n"
      "Program: Vienna MineSweeper\r\n"
      "Level: Custom\r\n"
      "width: 4\r\n"
      "HEIGHT: 3\r\n"
      "Mines: 2\r\n"
      "Marks: Off\r\n"
      "Time: 2.35\r\n"
      "Timestamp: 2010-05-06 12:00\r\n"
      "Board:\r\n"
      "*000\r\n"
      "0000\r\n"
      "000*\r\n"
      "\r\n"
      "Events:\r\n"
      "0.000 start\r\n"
      "-0.12 mv 4 1 (60 8)\r\n"
      "0.00 lr 4 1 (60 8) (l)\r\n"
      "number0 4 1\r\n"
      "0.50 rc 1 1 (8 8)\r\n"
      "flag 1 1\r\n"
      "0.60 rr 1 1 (8 8)\r\n"
      "1.000 sc 2 1 (24 8)\r\n"
      "1.020 lr 2 1 (24 8)\r\n"
      "1.5 mt\r\n"
      "blast\r\n");
  ASSERT_TRUE(read.game) << static_cast<int>(read.fault.cause) << " at " << read.fault.offset;
  const GameRecord& game = *read.game;
  EXPECT_EQ(game.kind, "custom-4x3x2");
  EXPECT_EQ(game.layout.mines, fieldOf({"*...", "....", "...*"}).mines);
  EXPECT_FALSE(game.questionMarks);
  // "Time: 2.35" gives 2350 ms. The mark takes its press's time (0.50, so 500 ms), while the chord
  // takes its release's (1.020, so 1020 ms).
  EXPECT_EQ(game.playedMs, 2350u);
  EXPECT_EQ(game.startedAt, 0);
  EXPECT_EQ(game.moves, (std::vector<Move>{{Action::Reveal, 3, 0, 0, MoveSource::Mouse},
                                           {Action::Mark, 0, 0, 500, MoveSource::Mouse},
                                           {Action::Chord, 1, 0, 1020, MoveSource::Mouse}}));
  // The mv at -0.12 comes back as the first pointer sample, at time 0.
  EXPECT_EQ(game.pointer.front(), (PointerSample{0, 60, 8, PointerEvent::Move}));
  EXPECT_EQ(game.preflags, 0u);
}

// The two right-clicks at 0.000 come before the first left click, so they count as preflags. They
// are still among the 4 moves, together with the reveal and the final unreleased rc.
TEST(Rawvf, MarksBeforeTheFirstRevealAreFlagsPlacedBeforeTheStart) {
  const RawvfRead read = readText(
      "RawVF_Version: Rev6\nWidth: 4\nHeight: 3\nBoard:\n*000\n0000\n000*\nEvents:\n"
      "0.000 rc 1 1 (8 8)\n0.000 rr 1 1 (8 8)\n0.000 rc 4 3 (56 40)\n0.000 rr 4 3 (56 40)\n"
      "0.100 lc 4 1 (56 8)\n0.120 lr 4 1 (56 8)\n0.300 rc 1 3 (8 40)\n");
  ASSERT_TRUE(read.game);
  EXPECT_EQ(read.game->preflags, 2u);
  EXPECT_EQ(read.game->moves.size(), 4u);
  EXPECT_EQ(read.game->playedMs, 300u);  // no Time: the last event's
}

// The offset defaults to 0 for faults whose cases give none, such as NoBoard and GameTooLong.
struct Damage {
  const char* name;
  std::string text;
  ReplayCause cause;
  uint64_t offset = 0;
};

class RawvfDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(RawvfDamage, IsNamed) {
  const RawvfRead read = readText(GetParam().text);
  EXPECT_FALSE(read.game);
  EXPECT_EQ(read.fault.cause, GetParam().cause);
  EXPECT_EQ(read.fault.offset, GetParam().offset);
}

// The byte counts behind the offsets: 20 + 9 + 10 for head, 7 + 3 × 5 for board, so the first
// event line starts at 69.
const std::string head = "RawVF_Version: Rev6\nWidth: 4\nHeight: 3\n";  // 39 bytes
const std::string board = "Board:\n*000\n0000\n000*\n";                  // 22 more
const std::string events = "Events:\n";                                  // 8 more: 69

// Offsets traced: NoWidth gives 30 (20 + 10, where Board: begins); TooWide gives 21 (11 + 10);
// RowCutShort gives 51 (39 + 7 + 5, the short row); BoardCutShort gives 56 (the end of the text);
// NoEvents gives 61 (the stray event line); MinesNotAsCounted gives 65 (9 + 39 + 7 + 10, where the
// last board row begins).
INSTANTIATE_TEST_SUITE_P(
    Cases, RawvfDamage,
    ::testing::Values(
        Damage{"NoBoard", head + "Events:\n", ReplayCause::NoBoard},
        Damage{"NoWidth", "RawVF_Version: Rev6\nHeight: 3\n" + board, ReplayCause::BadBoardSize, 30},
        Damage{"TooWide", "Width: 256\nHeight: 3\n" + board, ReplayCause::BadBoardSize, 21},
        Damage{"RowCutShort", head + "Board:\n*000\n000\n000*\n", ReplayCause::CutShortBoardRow, 51},
        Damage{"BoardCutShort", head + "Board:\n*000\n0000\n", ReplayCause::CutShortBoardRow, 56},
        Damage{"MinesNotAsCounted", "Mines: 3\n" + head + board + events, ReplayCause::MineCountMismatch, 65},
        Damage{"NoEvents", head + board + "0.000 lc 1 1 (8 8)\n", ReplayCause::NoEvents, 61},
        Damage{"EventWithoutPlace", head + board + events + "0.000 lc 1 1\n", ReplayCause::BadEventLine, 69},
        Damage{"EventWithBadTime", head + board + events + "0.0000 lc 1 1 (8 8)\n", ReplayCause::BadEventLine, 69},
        Damage{"EventTooLate", head + board + events + "3600.001 mv 1 1 (8 8)\n", ReplayCause::MouseEventTooLate, 69},
        Damage{"GameTooLong", "Time: 3600.001\n" + head + board + events, ReplayCause::GameTooLong}),
    [](const ::testing::TestParamInfo<Damage>& damage) { return std::string(damage.param.name); });

// Mouse events faster than a mouse makes are refused before they fill memory.
TEST(Rawvf, MouseEventsAreRefusedWithinTheEventsTheLimitsAllow) {
  std::string text = head + board + events;
  // Writes rmvMouseEventsAtStart + 1 mv lines, all at time 0, one more than the limit.
  for (uint32_t i = 0; i <= rmvMouseEventsAtStart; ++i) text += "0.000 mv 1 1 (8 8)\n";
  const RawvfRead read = readText(text);
  EXPECT_EQ(read.fault.cause, ReplayCause::TooManyEvents);
  // The fault reports the event count it reached, one past the limit.
  EXPECT_EQ(read.fault.value, rmvMouseEventsAtStart + 1);
}

}  // namespace
}  // namespace game::testing
