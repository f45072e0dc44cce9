#pragma once
// RMV replay files (versions 1 and 2), the replay format of the competition
// minesweeper programs, as the public RMV format description
// (github.com/ralokt/rmv_spec). Integers are big-endian.
//
// Reading: the board (cols, rows, the mines' col/row pairs) becomes the
// layout; every mouse event becomes a pointer sample (board pixels, scaled to
// 16 a cell by square_size; version 1 positions less the window offsets 12
// and 56); the moves are made from the buttons as a classic program reads
// them: a left release on a cell reveals it, a right press marks it, a
// release while both buttons are down (or a middle release) chords there and
// the other button's release then does nothing. Board events are passed over:
// the moves are played again by this game's rules. The termination event
// gives the result (blast: lost, win: won, other: left) and the time; the
// properties give question marks; the kind follows the board: "beginner-
// ranked" (8 x 8, 10 mines), "intermediate-ranked" (16 x 16, 40),
// "expert-ranked" (30 x 16, 99), else "custom-WxHxM". Text fields, player
// fields, extension properties and the checksum are read past, never used.
//
// Writing (version 2) holds plain classic boards only: clone_id 0 with the
// clone_name extension property, no checksum (so no signature is claimed),
// no player fields, no preflags, properties marks, nf, mode (0, or 6 for a
// no-guess board), level, bbbv_low, bbbv_high, square_size 16. The events are
// the kept pointer path when there is one, else a press and a release at the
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

namespace game {

// Replays run to a few hundred kilobytes; far larger is not one.
inline constexpr size_t largestRmvFile = 32u << 20;

struct RmvRead {
  std::optional<GameRecord> game;  // none when the bytes are no RMV game
  std::string error;               // what is wrong, and where
};
RmvRead readRmv(std::span<const uint8_t> bytes);

struct RmvWrite {
  std::vector<uint8_t> bytes;  // empty when the game cannot be written
  std::string error;
};
RmvWrite writeRmv(const GameRecord& game);

}  // namespace game
