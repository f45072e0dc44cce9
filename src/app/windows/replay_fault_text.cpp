#include "app/windows/replay_fault_text.h"

#include "app/keepers/history_fault_text.h"

namespace app {
namespace {

using game::ReplayCause;

std::string number(uint64_t value) { return std::to_string(value); }

std::string atByte(const std::string& what, const game::ReplayFault& fault) {
  return what + " at byte " + number(fault.offset);
}

std::string minutes(uint64_t ms) { return number(ms / 60'000) + " minutes"; }

}  // namespace

std::string replayFaultText(const game::ReplayFault& fault) {
  switch (fault.cause) {
    case ReplayCause::None: return {};
    case ReplayCause::TooLarge: return "file too large for a replay";
    case ReplayCause::NotRmv: return "not an RMV file";
    case ReplayCause::UnknownRmvVersion: return "RMV version " + number(fault.value) + " is not known";
    case ReplayCause::CutShortHeader: return "file cut short in its header";
    case ReplayCause::CutShortTexts: return "file cut short in its texts";
    case ReplayCause::CutShortBoard: return "file cut short in the board";
    case ReplayCause::EmptyBoard: return "empty board";
    case ReplayCause::BoardSizeMismatch: return "board size does not match its mines";
    case ReplayCause::MoreMinesThanCells: return "more mines than cells";
    case ReplayCause::MineOffBoard: return "a mine off the board";
    case ReplayCause::TwoMinesOnOneCell: return "two mines on one cell";
    case ReplayCause::CutShortPreflags: return "file cut short in the flags placed before the start";
    case ReplayCause::PreflagSizeMismatch: return "the size of the flags placed before the start does not match their count";
    case ReplayCause::PreflagOffBoard: return atByte("a flag placed before the start off the board", fault);
    case ReplayCause::TwoPreflagsOnOneCell: return atByte("two flags placed before the start on one cell", fault);
    case ReplayCause::CutShortProperties: return "file cut short in the properties";
    case ReplayCause::SquareSizeZero: return "square size 0";
    case ReplayCause::CutShortExtensions: return "file cut short in the extension properties";
    case ReplayCause::CutShortMouseEvent: return "file cut short in a mouse event";
    case ReplayCause::MouseEventTooLate:
      return atByte("a mouse event after the longest game a replay holds (" + minutes(fault.limit) + ")", fault);
    case ReplayCause::TooManyEvents:
      return atByte("more mouse events than a mouse makes", fault) + ": " + number(fault.value) + " by then, at most " +
             number(fault.limit) + " a second of play";
    case ReplayCause::EventsEndEarly: return "the events end before the game does";
    case ReplayCause::UnknownEvent: return "unknown event " + number(fault.value) + " at byte " + number(fault.offset);
    case ReplayCause::CutShortEnd: return "file cut short in the termination event";
    case ReplayCause::GameTooLong: return "a game longer than a replay holds (" + minutes(fault.limit) + ")";
    case ReplayCause::NotReplayFile: return "not a replay file";
    case ReplayCause::NoGame: return "no game in the file";
    case ReplayCause::MoreThanOneGame: return "more than one game in the file";
    case ReplayCause::DamagedBytes:
      return "damaged bytes " + number(fault.offset) + " to " + number(fault.value) + " passed over";
    case ReplayCause::TornEntry: return "incomplete last entry at byte " + number(fault.offset) + " dropped";
    case ReplayCause::EntryUnreadable: return "entry at byte " + number(fault.offset) + " passed over: " + entryFaultText(fault.entry, static_cast<uint32_t>(fault.value));
    case ReplayCause::UnknownEvfVersion: return "EVF version " + number(fault.value) + " is not known";
    case ReplayCause::MineCountMismatch:
      return number(fault.value) + " mines on the board where the file says " + number(fault.limit);
    case ReplayCause::NoBoard: return "no board in the file";
    case ReplayCause::BadBoardSize:
      return fault.value == 0 ? "the board's size is missing" : "a board side of " + number(fault.value) + " cells";
    case ReplayCause::CutShortBoardRow: return atByte("a row of the board cut short", fault);
    case ReplayCause::NoEvents: return "no events after the board";
    case ReplayCause::BadEventLine: return atByte("an event that cannot be read", fault);
  }
  return "unknown fault";
}

std::string unplayableText(game::EntryFault fault) { return entryFaultText(fault, 0); }

std::string exportFaultText(game::RmvWriteFault fault, game::EntryFault unsound) {
  using game::RmvWriteFault;
  switch (fault) {
    case RmvWriteFault::None: return {};
    case RmvWriteFault::UnsoundRecord: return unplayableText(unsound);
    case RmvWriteFault::InfiniteBoard: return "an infinite board cannot be kept as RMV";
    case RmvWriteFault::WrapBoard: return "a wrap-around board cannot be kept as RMV";
    case RmvWriteFault::BoardTooLarge: return "board too large for RMV";
    case RmvWriteFault::TooManyMines: return "too many mines for RMV";
    case RmvWriteFault::PreflagsNotMarks: return "preflags that are not marks";
    case RmvWriteFault::GameTooLong: return "game too long for RMV";
    case RmvWriteFault::PointerTooFar: return "pointer too far from the board for RMV";
    case RmvWriteFault::TooManyMouseEvents: return "too many mouse events for RMV";
  }
  return {};
}

}  // namespace app
