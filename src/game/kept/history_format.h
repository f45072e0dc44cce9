#pragma once
// The history file: every finished or left game, appended one entry at a time.
// The same bytes, a header and one entry, are this program's own replay export
// for the boards RMV cannot hold (wrap-around and infinite ones).
//
// File, version 1:
//   header  "MOSHIST\n", u32 little-endian file version (1)
//   entries one after another, each framed so that a torn or damaged one is
//           found and passed over without losing the others:
//             u8[4] mark F0 'M' 'G' 0F, u32 LE payload size, u32 LE size XOR
//             FFFFFFFF (a stray mark is not taken for a frame), u32 LE
//             Adler-32 of the payload (as zlib computes it), payload
// Entry payload, version 1. "v" is an unsigned LEB128 number, "z" a signed one
// (zigzag, then LEB128):
//   u8 entry version (1)
//   v  kind length, then the kind in ASCII ("expert", "infinite-10" ...)
//   z  start, seconds since 1970-01-01 UTC
//   u8 result: 0 won, 1 lost, 2 left
//   u8 flags: 1 a hint was used, 2 the keyboard was used, 4 question marks
//      were on
//   v  the game's time in ms
//   u8 board: 0 classic, 1 classic wrap-around, 2 infinite
//   classic:  v width, v height, v mines, then the layout, one bit a cell
//             (1 = mine), row by row, least significant bit first, the
//             last byte's spare bits 0
//   infinite: z starting level, v random state, z score, z highest LEVEL,
//             v cells opened, v chunk count, then per chunk in creation
//             order: z px and z py less the previous chunk's (the first less
//             (0, 0)), v moves played by then less the previous chunk's
//   v  move count, then per move: u8 action | source << 2 (action 0 reveal,
//      1 mark, 2 chord; source 0 mouse, 1 keyboard, 2 hint, 3 replay),
//      z x and z y less the previous move's (the first less (0, 0)),
//      z time less the previous move's (the first less 0)
//   v  pointer sample count, then per sample: u8 event (0 move, 1 left down,
//      2 left up, 3 right down, 4 right up, 5 middle down, 6 middle up),
//      z x, z y and z time, each less the previous sample's
// A reader passes over an entry of a later version, reporting it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/kept/game_record.h"

namespace game {

inline constexpr uint32_t historyFileVersion = 1;
inline constexpr uint8_t historyEntryVersion = 1;
// No real game comes near: an expert game takes under a kilobyte.
inline constexpr size_t largestHistoryEntry = 16u << 20;

// The bytes a new history file starts with.
std::vector<uint8_t> historyHeader();
// One game, framed, to append to the file.
std::vector<uint8_t> encodeHistoryEntry(const GameRecord& game);

struct HistoryLoad {
  std::vector<GameRecord> games;  // every whole entry, in file order
  // Each stretch passed over, once, with its byte offset: a damaged entry, an
  // entry of a later version, or the torn last one.
  std::vector<std::string> problems;
  bool tornTail = false;  // the last entry was incomplete and is dropped
  std::string error;      // not a history file at all: no game is read
};
// An empty file is an empty history.
HistoryLoad decodeHistory(std::span<const uint8_t> file);

// One entry's payload (no frame); the reason when it cannot be a game.
struct EntryDecode {
  std::optional<GameRecord> game;
  std::string error;
};
EntryDecode decodeHistoryPayload(std::span<const uint8_t> payload);

// What makes a record impossible to keep or play: a board too large, a
// layout of the wrong size, a move off a classic board. Empty when sound.
std::string recordFault(const GameRecord& game);

}  // namespace game
