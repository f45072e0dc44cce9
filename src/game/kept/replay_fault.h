#pragma once
// Why a replay file cannot be read, as a value: the shell chooses the words.
// `offset` is the byte where the fault was met, `value` the number at fault
// (a version, an event code, the end of a damaged stretch) and `limit` the
// bound that was passed; each cause says which of them it fills.
#include <cstdint>

#include "game/kept/history_format_frames.h"

namespace game {

enum class ReplayCause : uint8_t {
  None,
  TooLarge,              // limit: the largest file
  NotRmv,                // no RMV signature
  UnknownRmvVersion,     // value: the version
  CutShortHeader,
  CutShortTexts,
  CutShortBoard,
  EmptyBoard,
  BoardSizeMismatch,     // the board section's size does not match its mines
  MoreMinesThanCells,
  MineOffBoard,
  TwoMinesOnOneCell,
  CutShortPreflags,
  PreflagSizeMismatch,   // the preflag section's size does not match its count
  PreflagOffBoard,
  TwoPreflagsOnOneCell,
  CutShortProperties,
  SquareSizeZero,
  CutShortExtensions,
  CutShortMouseEvent,
  MouseEventTooLate,     // offset; limit: the longest game in ms
  TooManyEvents,         // offset; value: the events read; limit: events a second of game time
  EventsEndEarly,
  UnknownEvent,          // offset; value: the event code
  CutShortEnd,
  GameTooLong,           // offset; limit: the longest game in ms
  // This program's own replay format: a history header and one entry.
  NotReplayFile,
  NoGame,
  MoreThanOneGame,
  DamagedBytes,          // offset to value
  TornEntry,             // offset
  EntryUnreadable,       // offset; entry: what the entry's reader found; value: its version
  // EVF, and RAWVF text (where offset is the byte its line starts at).
  UnknownEvfVersion,     // value: the version
  MineCountMismatch,     // offset; value: the mines on the board; limit: the count the file gives
  NoBoard,               // no "Board:" line
  BadBoardSize,          // value: the side at fault (0: missing)
  CutShortBoardRow,      // offset
  NoEvents,              // no "Events:" line after the board
  BadEventLine,          // offset
};

struct ReplayFault {
  ReplayCause cause = ReplayCause::None;
  uint64_t offset = 0, value = 0, limit = 0;
  EntryFault entry = EntryFault::None;

  bool ok() const { return cause == ReplayCause::None; }
  friend bool operator==(const ReplayFault&, const ReplayFault&) = default;
};

}  // namespace game
