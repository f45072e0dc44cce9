#pragma once
// A kept game's summary: everything the Statistics window, its graphs and the
// figures line show of it, worked out once when the game is kept, so that
// showing a long history never plays its games again.
#include <cstdint>
#include <string>

#include "game/board/board_id.h"
#include "game/board/mine_field.h"
#include "game/kept/figures.h"
#include "game/kept/game_record.h"

namespace game {

struct GameSummary {
  std::string kind;
  int64_t startedAt = 0;
  GameResult result = GameResult::Left;
  uint32_t playedMs = 0;
  bool hintUsed = false, keyboardUsed = false, questionMarks = true;
  bool infinite = false;
  // Classic boards: the shape, the mines and the counted figures.
  BoardShape shape;
  int32_t mines = 0;
  int32_t threeBV = 0, threeBVSolved = 0;
  int32_t leftClicks = 0, rightClicks = 0, chordClicks = 0, wastedClicks = 0;
  bool won = false;  // every safe cell open when the moves ran out
  // Infinite boards: the outcome as the game counted it.
  int32_t score = 0, highestLevel = 0;
  uint32_t cellsOpened = 0, moves = 0;
  // Where the board came from, its ID (empty when none is known) and, on a
  // classic board, its ZiNi, so the list shows them without playing the game.
  BoardOrigin origin;
  std::string boardId;
  int32_t zini = 0;
  // A right click changed the board (a flag or a question mark came or
  // went): a won game without one is a no-flag win. Entries older than the
  // field tell only whether there was a right click at all.
  bool marked = false;

  friend bool operator==(const GameSummary& a, const GameSummary& b) {
    return a.kind == b.kind && a.startedAt == b.startedAt && a.result == b.result && a.playedMs == b.playedMs &&
           a.hintUsed == b.hintUsed && a.keyboardUsed == b.keyboardUsed && a.questionMarks == b.questionMarks &&
           a.infinite == b.infinite && a.shape.width == b.shape.width && a.shape.height == b.shape.height &&
           a.shape.wrap == b.shape.wrap && a.mines == b.mines && a.threeBV == b.threeBV &&
           a.threeBVSolved == b.threeBVSolved && a.leftClicks == b.leftClicks && a.rightClicks == b.rightClicks &&
           a.chordClicks == b.chordClicks && a.wastedClicks == b.wastedClicks && a.won == b.won &&
           a.score == b.score && a.highestLevel == b.highestLevel && a.cellsOpened == b.cellsOpened &&
           a.moves == b.moves && a.origin == b.origin && a.boardId == b.boardId && a.zini == b.zini &&
           a.marked == b.marked;
  }
};

// Plays a classic game's moves once to count its figures (none for a record
// no reader would take).
GameSummary summaryOf(const GameRecord& game);

// The figures of a classic game's summary, ratios included.
ClassicFigures classicFigures(const GameSummary& summary);

}  // namespace game
