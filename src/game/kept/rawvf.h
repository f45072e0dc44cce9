#pragma once
// RAWVF replay text, revision 6: the human-readable replay format of the
// minesweeper community, as the public description gives it (the grammar of
// revision 5 on the minesweeper.info forum, "Open, human-readable minesweeper
// video format", and the revision 6 notes and output of the converters in
// github.com/thefinerminer/minesweeper-rawvf, parser_rmv.c and parser_raw.c).
//
//   RawVF_Version: Rev6          "Key: value" lines, keys in any case
//   ...                          (Width, Height, Mines, Marks On/Off, Time in
//   Board:                       seconds, ...), then the board: one line a
//   *000                         row, '*' a mine, '0' a safe cell
//   Events:
//   0.016 lc 2 1 (24 8)          time in s, event, column and row from 1,
//   number1 2 1                  (x y) in pixels of a 16-pixel square;
//   won                          board events and the game's end by name
//
// Mouse events: lc/lr left press/release, rc/rr right, mc/mr middle, mv a
// move, sc a left press with Shift (a chord at its release), mt question
// marks switched (passed over). A time may have two or three decimals and be
// negative (before the start: counted as 0).
//
// The reader takes the board, the time, the question marks (Marks) and the
// pointer; the moves come from the buttons as with RMV (rmv_buttons.h): by
// this game's rules when the Program is this game and no "Buttons:
// recording-program" line says otherwise. Marks before the first reveal are
// the flags placed before the start. Board and end events are passed over:
// the moves are played again. It refuses what could not come from a game as
// the RMV reader does (rmv.h: size, length, event rate), a board of another
// size than Width and Height (1 to 255) say, or mines that do not match Mines.
//
// The writer holds plain classic boards within the RMV limits: the header,
// the board, the pointer as RMV's export has it (export_events.h) with the
// board events each move made, and the end (won, lost, nonstandard for a
// game left).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/kept/game_record.h"
#include "game/kept/replay_fault.h"
#include "game/kept/rmv.h"

namespace game {

struct RawvfRead {
  std::optional<GameRecord> game;
  ReplayFault fault;
};
RawvfRead readRawvf(std::span<const uint8_t> bytes);

// Whether the bytes begin as a RAWVF text does.
bool looksLikeRawvf(std::span<const uint8_t> bytes);

struct RawvfWrite {
  std::vector<uint8_t> bytes;  // empty when the game cannot be written
  RmvWriteFault fault = RmvWriteFault::None;
  EntryFault unsound = EntryFault::None;
};
RawvfWrite writeRawvf(const GameRecord& game);

// The pointer path a RAWVF text of the game holds: what the reader gives back.
std::vector<PointerSample> rawvfPointerPath(const GameRecord& game);

}  // namespace game
