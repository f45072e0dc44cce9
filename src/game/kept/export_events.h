#pragma once
// What a replay file of a plain classic board tells, in order, whatever its
// layout: the pointer's path with its buttons, and after the event that made
// each move what that move showed on the board. RMV, EVF and RAWVF each
// write these in their own bytes.
//
// The path is the kept one, put on its curve every few milliseconds where the
// pointer moved between samples (the players of those formats hold the
// pointer still from one event to the next); a move the mouse did not make (a
// key, a hint) gets a press and a release of its own at its cell's middle:
// left for a reveal, right for a mark, middle for a chord. A game kept
// without its path is all such presses.
#include <cstdint>
#include <vector>

#include "game/kept/game_record.h"

namespace game {

// A board event: what a cell shows now.
enum class CellShows : uint8_t { Closed, Flag, Question, Number, Blast };

struct ExportEvent {
  bool mouse = true;
  PointerSample pointer;                 // a mouse event
  int32_t cell = 0;                      // a board event: the cell, row-major
  CellShows shows = CellShows::Closed;
  uint8_t number = 0;                    // the clue of an opened number
};

// The events after the preflags, which each format keeps apart.
std::vector<ExportEvent> exportEventsOf(const GameRecord& game, uint32_t pointerStepMs);

// The mouse events alone.
std::vector<PointerSample> exportedPath(const GameRecord& game, uint32_t pointerStepMs);

// The middle of a cell in board pixels, 16 to a cell.
inline int32_t cellMiddle(int32_t cell) { return cell * 16 + 8; }

}  // namespace game
