// RMV files as the recording programs write them, laid out byte by byte
// from the public description (see rmv_hand_made.h), play to the board and
// the time their events say; this game's own exports play as they were
// played; files that could not come from a game are refused before their
// events fill memory.
//
// Every file here is on the same 4 x 3 board, mines at (0, 0) and (3, 2):
//   * 1 0 0
//   1 1 1 1
//   0 0 1 *
// A picture of the board reads row by row, '/' between rows: '#' covered,
// 'F' flagged, a digit or '*' open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/kept/game_replay.h"
#include "game/kept/rmv.h"
#include "game/kept/rmv_codes.h"
#include "../game_fixture.h"
#include "rmv_hand_made.h"

namespace game::testing {
namespace {

std::string pictureOf(minesweeperindex& game) {
  std::string picture;
  for (int32_t y = 0; y < game.totalheight; ++y) {
    if (y > 0) picture += '/';
    for (int32_t x = 0; x < game.totalwidth; ++x) {
      const cell& c = *cellAt(game, x, y);
      if (c.uncovered != 0) {
        picture += c.mine != 0 ? '*' : static_cast<char>('0' + c.minearound);
      } else {
        picture += c.marked != 0 ? 'F' : '#';
      }
    }
  }
  return picture;
}

// The events of a version 2 file, each button event at the middle of a cell.
class Events {
 public:
  Events& at(rmv::Event event, uint32_t time, int32_t col, int32_t row) {
    mouse(bytes, 2, event, time, col * 16 + 8, row * 16 + 8);
    return *this;
  }
  Events& end(rmv::Event event, uint32_t time) {
    bytes.insert(bytes.end(), {event, static_cast<uint8_t>(time >> 16), static_cast<uint8_t>(time >> 8),
                               static_cast<uint8_t>(time)});
    return *this;
  }
  std::vector<uint8_t> bytes;
};

using enum rmv::Event;

struct Recorded {
  const char* name;
  std::vector<uint8_t> preflags;  // the preflag section
  Events events;
  std::vector<Move> moves;
  uint32_t preflagCount;
  std::string board;  // at the end of the replay
  uint32_t timer;     // at the end of the replay
};

Move reveal(int32_t x, int32_t y, uint32_t t) { return {Action::Reveal, x, y, t, MoveSource::Mouse}; }
Move mark(int32_t x, int32_t y, uint32_t t) { return {Action::Mark, x, y, t, MoveSource::Mouse}; }
Move chord(int32_t x, int32_t y, uint32_t t) { return {Action::Chord, x, y, t, MoveSource::Mouse}; }

const std::string wonBoard = "F100/1111/001F";

class RmvRecorded : public ::testing::TestWithParam<Recorded> {};

TEST_P(RmvRecorded, PlaysToTheBoardAndTimeOfItsEvents) {
  const Recorded& recorded = GetParam();
  HandMade file(2);
  file.preflags = recorded.preflags;
  file.events = recorded.events.bytes;
  const RmvRead read = readRmv(file.file());
  ASSERT_TRUE(read.game) << static_cast<int>(read.fault.cause) << " at " << read.fault.offset;
  EXPECT_EQ(read.game->moves, recorded.moves);
  EXPECT_EQ(read.game->preflags, recorded.preflagCount);
  GameReplay replay(*read.game);
  replay.seekTime(replay.duration());
  EXPECT_EQ(pictureOf(replay.game()), recorded.board);
  EXPECT_EQ(replay.game().timePlayed(), recorded.timer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RmvRecorded,
    ::testing::Values(
        // The section is there, two bytes long, and counts no flag.
        Recorded{"PreflagSectionCountingNone", {0, 0},
                 Events().at(LeftDown, 0, 3, 0).at(LeftUp, 0, 3, 0).at(LeftDown, 500, 0, 2).at(LeftUp, 600, 0, 2).end(Win, 600),
                 {reveal(3, 0, 0), reveal(0, 2, 600)}, 0, wonBoard, 600},
        // Flags before the clock starts: the opening stops at the flag on
        // the safe (2, 0), which stays covered.
        Recorded{"PreflagsFlagBeforeTheClockStarts", {0, 2, 0, 0, 2, 0},
                 Events().at(LeftDown, 0, 3, 0).at(LeftUp, 0, 3, 0).end(OtherEnd, 900),
                 {mark(0, 0, 0), mark(2, 0, 0), reveal(3, 0, 0)}, 2, "F#F0/##11/####", 900},
        // The press that started the clock is not in the file.
        Recorded{"FirstReleaseAtTimeZeroWithoutItsPress", {},
                 Events().at(LeftUp, 0, 3, 0).at(LeftDown, 4100, 0, 2).at(LeftUp, 4153, 0, 2).end(Win, 4153),
                 {reveal(3, 0, 0), reveal(0, 2, 4153)}, 0, wonBoard, 4153},
        // Right held: each left press and release chords again.
        Recorded{"EachPressUnderAHeldButtonChordsAgain", {},
                 Events()
                     .at(LeftDown, 0, 3, 0).at(LeftUp, 0, 3, 0)
                     .at(RightDown, 300, 0, 0)
                     .at(LeftDown, 400, 1, 0).at(LeftUp, 450, 1, 0)
                     .at(LeftDown, 500, 0, 1).at(LeftUp, 550, 0, 1)
                     .at(RightUp, 600, 0, 1).end(Win, 551),
                 {reveal(3, 0, 0), mark(0, 0, 300), chord(1, 0, 450), chord(0, 1, 550)}, 0, wonBoard, 551},
        // Left first: the right press marks nothing, the first release
        // chords and the second does nothing.
        Recorded{"LeftThenRightChordsWithoutMarking", {},
                 Events()
                     .at(LeftDown, 0, 3, 0).at(LeftUp, 0, 3, 0)
                     .at(RightDown, 100, 0, 0).at(RightUp, 150, 0, 0)
                     .at(LeftDown, 200, 1, 0).at(RightDown, 210, 1, 0).at(LeftUp, 260, 1, 0).at(RightUp, 270, 1, 0)
                     .end(OtherEnd, 300),
                 {reveal(3, 0, 0), mark(0, 0, 100), chord(1, 0, 260)}, 0, "F100/1111/####", 300},
        // The timer stops at the file's end time, a millisecond after the
        // last mouse event.
        Recorded{"TheTimerShowsTheFilesEndTime", {},
                 Events().at(LeftDown, 0, 3, 0).at(LeftUp, 0, 3, 0).at(LeftDown, 7600, 0, 2).at(LeftUp, 7644, 0, 2).end(Win, 7645),
                 {reveal(3, 0, 0), reveal(0, 2, 7644)}, 0, wonBoard, 7645}),
    [](const ::testing::TestParamInfo<Recorded>& each) { return std::string(each.param.name); });

// A game as this game's recorder keeps it: a left-first two-button press on
// a covered cell flags it at the right press, as in play; then a key opens
// the last cell.
GameRecord ownGame() {
  GameRecord game;
  game.kind = "custom-4x3x2";
  game.startedAt = 1'765'432'100;
  game.result = GameResult::Won;
  game.questionMarks = false;
  game.layout = MineField{{4, 3, false}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
  const auto sample = [](uint32_t t, int32_t col, int32_t row, PointerEvent event) {
    return PointerSample{t, col * 16 + 5, row * 16 + 9, event};
  };
  game.pointer = {sample(0, 3, 0, PointerEvent::LeftDown),    sample(0, 3, 0, PointerEvent::LeftUp),
                  sample(200, 1, 1, PointerEvent::Move),      sample(250, 0, 0, PointerEvent::LeftDown),
                  sample(300, 0, 0, PointerEvent::RightDown), sample(350, 0, 0, PointerEvent::RightUp),
                  sample(400, 0, 0, PointerEvent::LeftUp),    sample(500, 2, 2, PointerEvent::Move)};
  game.moves = {reveal(3, 0, 0), mark(0, 0, 300), chord(0, 0, 350), reveal(0, 0, 400),
                {Action::Reveal, 0, 2, 640, MoveSource::Keyboard}};
  game.playedMs = 640;
  return game;
}

TEST(RmvOwnExport, ReplaysAsPlayedAtEveryMove) {
  const GameRecord played = ownGame();
  const RmvWrite written = writeRmv(played);
  ASSERT_EQ(written.fault, RmvWriteFault::None);
  const RmvRead read = readRmv(written.bytes);
  ASSERT_TRUE(read.game) << static_cast<int>(read.fault.cause);
  ASSERT_EQ(read.game->moves.size(), played.moves.size());
  GameReplay kept(played), exported(*read.game);
  for (size_t i = 0; i < played.moves.size(); ++i) {
    const Move& move = read.game->moves[i];
    EXPECT_EQ((Move{move.action, move.x, move.y, move.time, played.moves[i].source}), played.moves[i]) << i;
    kept.step();
    exported.step();
    EXPECT_EQ(pictureOf(exported.game()), pictureOf(kept.game())) << "after move " << i;
  }
  EXPECT_EQ(pictureOf(exported.game()), wonBoard);
  EXPECT_EQ(exported.game().timePlayed(), 640u);
}

// Another program that names itself is read by the recording programs'
// buttons: this game's rules follow its own name only.
TEST(RmvOwnExport, OnlyThisGamesNameBringsItsButtons) {
  const auto marksOf = [](uint8_t cloneId, const std::string& name) {
    HandMade file(2);
    file.cloneId = cloneId;
    file.extensions = {0, 1, 10};
    file.extensions.insert(file.extensions.end(), {'c', 'l', 'o', 'n', 'e', '_', 'n', 'a', 'm', 'e'});
    file.extensions.push_back(static_cast<uint8_t>(name.size()));
    file.extensions.insert(file.extensions.end(), name.begin(), name.end());
    file.events = Events()
                      .at(LeftDown, 0, 3, 0).at(LeftUp, 0, 3, 0)
                      .at(LeftDown, 200, 0, 0).at(RightDown, 210, 0, 0).at(RightUp, 220, 0, 0).at(LeftUp, 230, 0, 0)
                      .end(OtherEnd, 300)
                      .bytes;
    const RmvRead read = readRmv(file.file());
    EXPECT_TRUE(read.game);
    const auto& moves = read.game ? read.game->moves : std::vector<Move>{};
    return std::count_if(moves.begin(), moves.end(), [](const Move& m) { return m.action == Action::Mark; });
  };
  EXPECT_EQ(marksOf(0, rmv::cloneName), 1);
  EXPECT_EQ(marksOf(0, "Another Sweeper"), 0);
  EXPECT_EQ(marksOf(2, rmv::cloneName), 0);  // a clone with an id never names itself
}

TEST(RmvOwnExport, PreflagsReadAreWrittenBack) {
  HandMade file(2);
  file.preflags = {0, 1, 3, 2};
  file.events = Events().at(LeftDown, 0, 3, 0).at(LeftUp, 0, 3, 0).end(OtherEnd, 80).bytes;
  const RmvRead read = readRmv(file.file());
  ASSERT_TRUE(read.game);
  const RmvWrite written = writeRmv(*read.game);
  ASSERT_EQ(written.fault, RmvWriteFault::None);
  const RmvRead again = readRmv(written.bytes);
  ASSERT_TRUE(again.game);
  EXPECT_EQ(again.game->preflags, 1u);
  EXPECT_EQ(again.game->moves, read.game->moves);
}

// A file of mouse moves alone, `size` bytes long, with no end: after one
// full move, moves `step` ms apart, reduced ones (3 bytes) or full ones (9).
std::vector<uint8_t> mouseMoves(size_t size, bool full, uint32_t step) {
  HandMade file(2);
  file.checksum.clear();
  const size_t around = file.file().size();
  std::vector<uint8_t>& e = file.events;
  e.reserve(size - around);
  mouse(e, 2, MouseMove, 0, 20, 20);
  uint32_t time = 0;
  for (bool right = true; around + e.size() + 9 <= size; right = !right) {
    if (full) {
      mouse(e, 2, MouseMove, time += step, right ? 21 : 20, 20);
    } else {
      e.insert(e.end(), {ReducedMove, static_cast<uint8_t>(step), static_cast<uint8_t>(right ? 0x10 : 0xF0)});
    }
  }
  return file.file();
}

// The work is bounded by a count: a 31 MiB file of mouse moves is refused
// before the reader has gone past the events the limits allow.
TEST(RmvLimits, MouseMovesAreRefusedWithinTheEventsTheLimitsAllow) {
  constexpr uint64_t start = 65 + 9;  // the events, after the first full move
  constexpr uint64_t atStart = rmvMouseEventsAtStart;
  constexpr uint64_t mostEvents = atStart + uint64_t{rmvMouseEventsPerSecond} * longestRmvGameMs / 1000;
  // Two milliseconds apart is as fast as the limit allows: only the
  // longest game ends those.
  constexpr uint32_t paced = 1000 / rmvMouseEventsPerSecond;
  struct Case {
    bool full;
    uint32_t step;
    ReplayCause cause;
    uint64_t lastByte;  // the fault is met by here
  };
  const Case cases[] = {
      {false, 0, ReplayCause::TooManyEvents, start + 3 * atStart},
      {false, 1, ReplayCause::TooManyEvents, start + 3 * 2 * atStart},
      {false, 255, ReplayCause::MouseEventTooLate, start + 3 * (longestRmvGameMs / 255 + 1)},
      {false, paced, ReplayCause::MouseEventTooLate, start + 3 * mostEvents},
      {true, paced, ReplayCause::MouseEventTooLate, start + 9 * mostEvents},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> file = mouseMoves(31u << 20, c.full, c.step);
    const RmvRead read = readRmv(file);
    EXPECT_FALSE(read.game) << c.step;
    EXPECT_EQ(read.fault.cause, c.cause) << c.step;
    EXPECT_LE(read.fault.offset, c.lastByte) << c.step;
  }
}

}  // namespace
}  // namespace game::testing
