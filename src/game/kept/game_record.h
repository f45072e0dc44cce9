#pragma once
// A kept game: enough to show its figures and to play it again move for move.
// A classic board keeps its mine layout. An infinite board keeps what grows the
// same board again: its starting level, the random generator's state when the
// game began, and every chunk in the order it was made with the number of
// moves played by then, because the view decides which chunk is made first and
// each chunk draws its mines in turn.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/board_id.h"
#include "game/board/move.h"
#include "game/board/mine_field.h"

namespace game {

enum class GameResult : uint8_t { Won, Lost, Left };

// One chunk of an infinite board, in creation order.
struct ChunkMade {
  int32_t px = 0, py = 0;   // chunk index; the origin is (0, 0)
  uint32_t afterMoves = 0;  // moves played when it was made
  friend bool operator==(const ChunkMade&, const ChunkMade&) = default;
};

struct InfiniteGame {
  int32_t startLevel = 0;
  uint32_t randomState = 1;       // the generator's state before the origin chunk drew its mines
  std::vector<ChunkMade> chunks;  // every chunk, the origin first
  // The outcome as the game counted it.
  int32_t score = 0;
  int32_t highestLevel = 0;
  uint32_t cellsOpened = 0;
  friend bool operator==(const InfiniteGame&, const InfiniteGame&) = default;
};

// What the mouse did, for a viewer that shows the pointer as played.
enum class PointerEvent : uint8_t { Move, LeftDown, LeftUp, RightDown, RightUp, MiddleDown, MiddleUp };

struct PointerSample {
  uint32_t time = 0;  // ms since the game's first move
  int32_t x = 0, y = 0;  // board pixels, 16 to a cell, from the board's top-left corner
  PointerEvent event = PointerEvent::Move;
  friend bool operator==(const PointerSample&, const PointerSample&) = default;
};

struct GameRecord {
  // The board kind as the records file names it: "beginner", "expert-noguess",
  // "custom-30x20x100", "beginner-ranked", "infinite-10" ...
  std::string kind;
  int64_t startedAt = 0;  // seconds since 1970-01-01 00:00 UTC
  GameResult result = GameResult::Left;
  // The game's own time in ms: a classic clock from the first reveal to the
  // end, or an infinite game's time played.
  uint32_t playedMs = 0;
  bool hintUsed = false;
  bool keyboardUsed = false;
  // Whether a second right click made a question mark (which a reveal
  // passes over), as the options said during the game.
  bool questionMarks = true;
  // A classic board's mines (wrap-around in its shape); empty for an infinite one.
  MineField layout;
  std::optional<InfiniteGame> infinite;
  std::vector<Move> moves;  // times in ms since the game's first move
  // How many of the first moves are marks placed before the clock started
  // that flag their cells (an RMV file's preflags); this game's own boards
  // take no mark before the first reveal, so its own records have none.
  uint32_t preflags = 0;
  std::vector<PointerSample> pointer;  // empty when the pointer was not kept
  // Where the board came from and its ID (board_id.h); empty when not known.
  BoardOrigin origin;
  std::string boardId;

  bool isInfinite() const { return infinite.has_value(); }
  friend bool operator==(const GameRecord& a, const GameRecord& b) {
    return a.kind == b.kind && a.startedAt == b.startedAt && a.result == b.result && a.playedMs == b.playedMs &&
           a.hintUsed == b.hintUsed && a.keyboardUsed == b.keyboardUsed &&
           a.questionMarks == b.questionMarks && a.layout.shape.width == b.layout.shape.width &&
           a.layout.shape.height == b.layout.shape.height && a.layout.shape.wrap == b.layout.shape.wrap &&
           a.layout.mines == b.layout.mines && a.infinite == b.infinite && a.moves == b.moves && a.preflags == b.preflags &&
           a.pointer == b.pointer && a.origin == b.origin && a.boardId == b.boardId;
  }
};

}  // namespace game
