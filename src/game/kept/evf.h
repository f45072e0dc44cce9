#pragma once
// EVF replay files, the open replay format of the community's ms-toollib and
// Metasweeper, as its public description states ("evf标准.md" in
// github.com/eee555/ms_toollib, the Chinese text being the one that holds,
// and the reader and v0.4 writer of that library's videos/evf_video.rs and
// base_video_generate_evf.rs where the text is silent). Integers are
// big-endian; the board is a bit a cell, row by row, the high bit first.
//
// Version 0.4 (first byte 4), which this game writes:
//   0 version, 1 summary (0x80 won, 0x40 official, 0x20 fair, 0x10 no flag,
//   0x08 transcoded), 2 settings (0x80 question marks), 3 rows, 4 columns,
//   5 mines (2), 7 square size, 8 mode (2), 10 3BV (2), 12 time in ms (4),
//   16 country (2 letters), 18 start and 26 end (µs since 1970, 8 each),
//   34 the program's name, then (transcoded only) the transcoder and the
//   texts' encoding, the player, race and uniqueness texts (each ended by a
//   zero byte), the device id (2-byte length and bytes), the board, the
//   custom figures' names (2-byte count, zero-ended names), the events, a
//   zero byte, and the checksum (2-byte length and bytes).
//   An event is a code and a time step in ms (1 byte); a mouse event (codes
//   1 to 12) then its move in pixels (two signed 2-byte steps from the last
//   mouse event; the first from 0, 0); a game state event (81 to 99)
//   nothing more; a board event (100 to 199) a move (2 + 2) that is not the
//   pointer's; a figure event (200 number, 201 text) the figure's index (2)
//   and an 8-byte number or a zero-ended text; a pause (255) has a 2-byte
//   time step instead.
// Versions 0.0 to 0.3 (first byte 0 to 3): the summary, (0.3) the settings,
//   rows, columns, mines, square size, mode, 3BV, a 3-byte time, zero-ended
//   texts (program, player, race, uniqueness, start, end, country and from
//   0.2 the device id), the board, then events of a code, a 3-byte time and
//   2-byte positions, ended by 0 (a 32-byte checksum follows) or 255.
// Mouse codes: 1 move, 2/3 left press/release, 4/5 right, 6/7 middle,
//   8 a flag placed before the start, 9 a press of whichever button is up,
//   10/11/12 a press or release of the left, right or middle button,
//   whichever changes it.
//
// The settings bit 0x80 is read and written as the library does ("question
// marks used"); the text says the opposite ("question marks off"), and every
// file the community has comes from the library.
//
// The reader takes the board, the time, the question marks and the pointer;
// the moves are made from the buttons as the recording programs make them
// (see rmv_buttons.h), or by this game's own rules when this game wrote the
// file (its name as the program, not transcoded). Times count from the first
// reveal. A position off the board, which the format keeps as the board's
// far corner, is that corner. It refuses a file that could not come from a
// game as the RMV reader does (rmv.h: size, length and event rate), and a
// board whose mines do not match its count.
//
// The writer holds plain classic boards within the RMV limits, with square
// size 16, mode 0 (6 for a no-guess board), no player texts, no device id
// and no checksum; flags placed before the start are "8" events at time 0;
// the pointer goes out as RMV's does (export_events.h), without board
// events, a position off the board as the far corner. A game whose moves
// came by the recording programs' rules (another program's file) is written
// as transcoded, with this game as the transcoder, so that it is read by
// those rules again.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/kept/game_record.h"
#include "game/kept/replay_fault.h"
#include "game/kept/rmv.h"

namespace game {

inline constexpr uint8_t latestEvfVersion = 4;

struct EvfRead {
  std::optional<GameRecord> game;
  ReplayFault fault;
};
EvfRead readEvf(std::span<const uint8_t> bytes);

struct EvfWrite {
  std::vector<uint8_t> bytes;  // empty when the game cannot be written
  RmvWriteFault fault = RmvWriteFault::None;
  EntryFault unsound = EntryFault::None;
};
EvfWrite writeEvf(const GameRecord& game);

// The pointer path an EVF file of the game holds: what the reader gives back.
std::vector<PointerSample> evfPointerPath(const GameRecord& game);

}  // namespace game
