#pragma once
// RMV replay files (versions 1 and 2), the replay format of the competition
// minesweeper programs, as the public RMV format description
// (github.com/ralokt/rmv_spec). Integers are big-endian.
//
// Reading: the board (cols, rows, the mines' col/row pairs) becomes the
// layout; the preflags (a count, zero for none, then col/row pairs) become
// the first moves, marks that flag their cells before the clock starts
// (GameRecord::preflags); every mouse event becomes a pointer sample (board
// pixels, scaled to 16 a cell by square_size; version 1 positions less the
// window offsets 12 and 56); the moves are made from the buttons as the
// recording programs make them: a left release on a cell reveals it (the
// first one may come at time 0 without its press, which started the clock
// and was not recorded), a right press marks it, a press of one button while
// the other is held starts a chord, which the first of the two releases
// plays there, and a middle release chords. A file this program wrote (its
// name in the clone_name extension property) is read by its own buttons
// instead: a left release reveals, and chords too while the right button is
// held; a right press marks even while the left is held, and its release then
// chords; a middle release chords. (A file of another program that this one
// wrote again says so in its minesweeper_orlendis_buttons extension property,
// "recording-program", and is read as the other program's.) Board events are passed over: the moves
// are played again by this game's rules. The termination event gives the
// result (blast: lost, win: won, other: left) and the time; the properties
// give question marks; the kind follows the board: "beginner-ranked" (8 x 8,
// 10 mines), "intermediate-ranked" (16 x 16, 40), "expert-ranked" (30 x 16,
// 99), else "custom-WxHxM". Text fields, player fields, other extension
// properties and the checksum are read past, never used.
//
// A file that could not come from a game is refused as soon as its events
// show it, so that they never fill memory (the limits keep a game's pointer
// path under 30 MB): no time past an hour, and at most 4000 mouse events
// plus 500 a second of game time, a mouse reporting every 2 ms all game long.
//
// Writing (version 2) holds plain classic boards only: clone_id 0 with the
// clone_name extension property (and the buttons property above when the
// moves follow the recording programs' rules), no checksum (so no signature is claimed),
// no player fields, the preflags a read file had, properties marks, nf, mode
// (0, or 6 for a no-guess board), level, bbbv_low, bbbv_high, square_size 16. The events are
// the kept pointer path when there is one (with a press and a release for
// each move the mouse did not make), else a press and a release at the
// centre of each move's cell (left for a reveal, right for a mark, middle for
// a chord); after the event that made a move come its board events (open_0
// to open_8, open_blast, flag, qm, closed) and last the termination event.
// Small mouse moves are written as reduced moves. nFlags holds the buttons
// down after the event: 1 left, 2 right, 16 middle.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/kept/game_record.h"
#include "game/kept/replay_fault.h"

namespace game {

// Replays run to a few hundred kilobytes; far larger is not one.
inline constexpr size_t largestRmvFile = 32u << 20;
inline constexpr uint32_t longestRmvGameMs = 60u * 60 * 1000;
inline constexpr uint32_t rmvMouseEventsAtStart = 4000;
inline constexpr uint32_t rmvMouseEventsPerSecond = 500;
// Whether `events` mouse events by game time `ms` pass the reader's limit.
inline bool rmvEventsWithinRate(uint64_t events, uint32_t ms) {
  return events <= rmvMouseEventsAtStart + uint64_t{rmvMouseEventsPerSecond} * ms / 1000;
}

struct RmvRead {
  std::optional<GameRecord> game;  // none when the bytes are no RMV game
  ReplayFault fault;               // what is wrong, and where
};
RmvRead readRmv(std::span<const uint8_t> bytes);

// A kept path holds only the samples its curve needs, and RMV players hold
// the pointer still between events: the writer puts the pointer on its
// curve this often where it moved between samples (pointerEvery), a mouse's
// usual 125 Hz.
inline constexpr uint32_t rmvPointerStepMs = 8;

// Why a game cannot be written as RMV.
enum class RmvWriteFault : uint8_t {
  None,
  UnsoundRecord,  // the record itself is refused: see RmvWrite::unsound
  InfiniteBoard,
  WrapBoard,
  BoardTooLarge,
  TooManyMines,
  PreflagsNotMarks,
  GameTooLong,
  PointerTooFar,
  TooManyMouseEvents,
};

struct RmvWrite {
  std::vector<uint8_t> bytes;  // empty when the game cannot be written
  RmvWriteFault fault = RmvWriteFault::None;
  EntryFault unsound = EntryFault::None;
};
RmvWrite writeRmv(const GameRecord& game);

// Why the game cannot be kept in a replay format of plain classic boards
// (RMV, EVF, RAWVF), whose limits this game's readers share; None when it can.
RmvWriteFault classicReplayFault(const GameRecord& game);

}  // namespace game
