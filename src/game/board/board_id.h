#pragma once
// A classic board's ID: a short text that lets anyone play the same board.
//
// Text form, version 1 (letters in either case; spaces and line breaks are
// passed over, so an ID split by a mail program still reads):
//   <kind>-<width>x<height>x<mines>-<body>-<check>
//   kind   "S" seeded, "L" laid out, then "W" for a wrap-around board and
//          "N" for a no-guess one, in that order ("S", "SW", "LN", "LWN").
//   body   seeded: the generator's state (game::Random, 1 to 2^31 - 2) in
//          base 32; the board's mines are drawn from it at the first click,
//          as a new game draws them, so the same first click lays the same
//          mines. A no-guess board is never seeded: its generator works
//          against a clock, so a seed need not give the same board twice.
//          laid out: bytes in base 32 (5 bits a digit, the first byte's top
//          bit first, the last digit's spare bits 0): u16 big-endian the
//          start cell (y x width + x), safe, where the board is meant to be
//          opened, then one bit a cell row by row, 1 a mine, the first
//          cell in the first byte's top bit, the last byte's spare bits 0.
//   check  three base-32 digits, FNV-1a (32 bits) of the upper-cased text
//          before "-<check>", its low 15 bits.
// Base 32 is Crockford's: 0-9 and A-Z without I, L, O and U; I and L read
// as 1 and O as 0, so a misread digit still means what was meant.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/mine_field.h"

namespace game {

struct BoardId {
  BoardShape shape;
  int32_t mines = 0;
  bool noGuess = false;
  // Seeded: the generator's state; laid out: the layout and its start cell.
  std::optional<uint32_t> seed;
  std::vector<uint8_t> layout;  // one a cell, row by row, 1 = mine
  int32_t startX = 0, startY = 0;

  bool seeded() const { return seed.has_value(); }
  friend bool operator==(const BoardId& a, const BoardId& b) {
    return a.shape.width == b.shape.width && a.shape.height == b.shape.height && a.shape.wrap == b.shape.wrap &&
           a.mines == b.mines && a.noGuess == b.noGuess && a.seed == b.seed && a.layout == b.layout &&
           a.startX == b.startX && a.startY == b.startY;
  }
};

// Where a game's board came from: a new board, one played from its ID, or
// the daily board of a UTC date.
enum class BoardSource : uint8_t { New, FromId, Daily };
struct BoardOrigin {
  BoardSource source = BoardSource::New;
  int32_t day = 0;  // daily: days since 1970-01-01 UTC
  friend bool operator==(const BoardOrigin&, const BoardOrigin&) = default;
};

enum class BoardIdFault : uint8_t {
  None,
  Empty,           // nothing but spaces
  Truncated,       // parts missing, or a layout cut short
  Junk,            // a character or a part that no ID has
  UnknownKind,     // the kind letters are none of the above
  BadChecksum,     // mistyped or changed
  BadSize,         // a side outside 5 to 200
  TooManyMines,    // more than the board takes with a safe first click
  BadSeed,         // 0 or past the generator's states
  MinesDoNotMatch, // the layout holds another number of mines
  StartOnMine,     // the start cell is a mine, or off the board
};

struct BoardIdRead {
  std::optional<BoardId> id;
  BoardIdFault fault = BoardIdFault::None;
};

// A seeded board (state 1 to 2^31 - 2) or a laid-out one.
BoardId seededBoardId(const BoardShape& shape, int32_t mines, uint32_t seed);
BoardId laidOutBoardId(const MineField& field, int32_t startX, int32_t startY, bool noGuess);

std::string boardIdText(const BoardId& id);
BoardIdRead parseBoardId(std::string_view text);

}  // namespace game
