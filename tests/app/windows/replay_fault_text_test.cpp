// The words the player reads for a replay that cannot be played: the faults
// the readers named before keep their words exactly; the new ones say what
// is wrong and where.
#include "app/windows/replay_fault_text.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

using game::ReplayCause;
using game::ReplayFault;

TEST(ReplayFaultText, EachCauseHasItsWords) {
  const struct {
    ReplayFault fault;
    std::string words;
  } cases[] = {
      {{ReplayCause::TooLarge}, "file too large for a replay"},
      {{ReplayCause::NotRmv}, "not an RMV file"},
      {{ReplayCause::UnknownRmvVersion, 4, 3}, "RMV version 3 is not known"},
      {{ReplayCause::CutShortHeader}, "file cut short in its header"},
      {{ReplayCause::CutShortTexts}, "file cut short in its texts"},
      {{ReplayCause::CutShortBoard}, "file cut short in the board"},
      {{ReplayCause::EmptyBoard}, "empty board"},
      {{ReplayCause::BoardSizeMismatch}, "board size does not match its mines"},
      {{ReplayCause::MoreMinesThanCells}, "more mines than cells"},
      {{ReplayCause::MineOffBoard}, "a mine off the board"},
      {{ReplayCause::TwoMinesOnOneCell}, "two mines on one cell"},
      {{ReplayCause::CutShortProperties}, "file cut short in the properties"},
      {{ReplayCause::SquareSizeZero}, "square size 0"},
      {{ReplayCause::CutShortExtensions}, "file cut short in the extension properties"},
      {{ReplayCause::CutShortMouseEvent}, "file cut short in a mouse event"},
      {{ReplayCause::EventsEndEarly}, "the events end before the game does"},
      {{ReplayCause::UnknownEvent, 65, 8}, "unknown event 8 at byte 65"},
      {{ReplayCause::CutShortEnd}, "file cut short in the termination event"},
      {{ReplayCause::NotReplayFile}, "not a replay file"},
      {{ReplayCause::NoGame}, "no game in the file"},
      {{ReplayCause::MoreThanOneGame}, "more than one game in the file"},
      {{ReplayCause::DamagedBytes, 12, 900}, "damaged bytes 12 to 900 passed over"},
      {{ReplayCause::TornEntry, 12}, "incomplete last entry at byte 12 dropped"},
      {{ReplayCause::EntryUnreadable, 12, 0, 0, game::EntryFault::BadKind}, "entry at byte 12 passed over: bad kind"},
      // New causes.
      {{ReplayCause::CutShortPreflags}, "file cut short in the flags placed before the start"},
      {{ReplayCause::PreflagSizeMismatch}, "the size of the flags placed before the start does not match their count"},
      {{ReplayCause::PreflagOffBoard, 56}, "a flag placed before the start off the board at byte 56"},
      {{ReplayCause::TwoPreflagsOnOneCell, 58}, "two flags placed before the start on one cell at byte 58"},
      {{ReplayCause::MouseEventTooLate, 900, 0, 3'600'000},
       "a mouse event after the longest game a replay holds (60 minutes) at byte 900"},
      {{ReplayCause::TooManyEvents, 12074, 4001, 500},
       "more mouse events than a mouse makes at byte 12074: 4001 by then, at most 500 a second of play"},
      {{ReplayCause::GameTooLong, 80, 0, 3'600'000}, "a game longer than a replay holds (60 minutes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(replayFaultText(c.fault), c.words);
}

// A kept game the game will not watch or export is told in the words it
// always used.
TEST(ReplayFaultText, UnplayableAndExportFaultsHaveTheirWords) {
  using game::EntryFault;
  using game::RmvWriteFault;
  EXPECT_EQ(unplayableText(EntryFault::None), "");
  EXPECT_EQ(unplayableText(EntryFault::StartLevelOutOfReach), "bad starting level");
  EXPECT_EQ(unplayableText(EntryFault::ChunkOutOfReach), "a chunk off the board");
  EXPECT_EQ(unplayableText(EntryFault::FirstChunkNotOrigin), "the first chunk is not the origin");
  const struct {
    RmvWriteFault fault;
    EntryFault unsound;
    std::string words;
  } cases[] = {
      {RmvWriteFault::None, EntryFault::None, ""},
      {RmvWriteFault::UnsoundRecord, EntryFault::MoveOffTheBoard, "a move off the board"},
      {RmvWriteFault::UnsoundRecord, EntryFault::BadBoardSize, "bad board size"},
      {RmvWriteFault::InfiniteBoard, EntryFault::None, "an infinite board cannot be kept as RMV"},
      {RmvWriteFault::WrapBoard, EntryFault::None, "a wrap-around board cannot be kept as RMV"},
      {RmvWriteFault::BoardTooLarge, EntryFault::None, "board too large for RMV"},
      {RmvWriteFault::TooManyMines, EntryFault::None, "too many mines for RMV"},
      {RmvWriteFault::PreflagsNotMarks, EntryFault::None, "preflags that are not marks"},
      {RmvWriteFault::GameTooLong, EntryFault::None, "game too long for RMV"},
      {RmvWriteFault::PointerTooFar, EntryFault::None, "pointer too far from the board for RMV"},
      {RmvWriteFault::TooManyMouseEvents, EntryFault::None, "too many mouse events for RMV"},
  };
  for (const auto& each : cases) EXPECT_EQ(exportFaultText(each.fault, each.unsound), each.words);
}

}  // namespace
}  // namespace app
