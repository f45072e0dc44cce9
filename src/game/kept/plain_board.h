#pragma once
// A classic board reduced to what the figures need: which cells are open or
// marked, and whether a move changed anything. It follows the game's own
// rules (a reveal passes over flags and question marks, a mark needs the game
// under way and a free flag, a chord opens the neighbours of an open number
// whose flags match it) without the game object, so that a kept game's moves
// can be counted long after the game, and by a tool that never draws it.
#include <cstdint>
#include <span>
#include <vector>

#include "game/board/layout_facts.h"
#include "game/board/move.h"
#include "game/board/mine_field.h"

namespace game {

class PlainBoard {
 public:
  // The layout as it was at the end; the first reveal is taken as the start,
  // since the mines were placed around it.
  PlainBoard(const MineField& layout, bool questionMarks) : PlainBoard(layout, LayoutFacts(layout), questionMarks) {}
  PlainBoard(const MineField& layout, LayoutFacts facts, bool questionMarks);

  // Plays one move; returns whether it changed the board. Nothing changes
  // once the game is over.
  bool play(const Move& move);

  bool over() const { return lost_ || safeLeft_ == 0; }
  bool won() const { return !lost_ && safeLeft_ == 0; }
  int32_t mines() const { return mines_; }
  // One entry per cell, 1 for an open one.
  std::span<const uint8_t> opened() const { return open_; }
  // The cells the last move opened or marked, in the order it did so.
  std::span<const int32_t> changed() const { return changed_; }
  bool flagged(int32_t cell) const { return mark_[at(cell)] == Flag; }
  bool questioned(int32_t cell) const { return mark_[at(cell)] == Question; }
  uint8_t clue(int32_t cell) const { return facts_.clues[at(cell)]; }

 private:
  enum Mark : uint8_t { None, Flag, Question };

  bool reveal(int32_t cell);
  bool mark(int32_t cell);
  bool chord(int32_t cell);
  bool revealable(int32_t cell) const { return (open_[at(cell)] | mark_[at(cell)]) == 0; }  // None is 0
  static size_t at(int32_t cell) { return static_cast<size_t>(cell); }

  const MineField& layout_;
  LayoutFacts facts_;
  const NeighbourTable& neighbours_;
  std::vector<uint8_t> open_, mark_;
  std::vector<int32_t> pending_, changed_;
  int32_t flags_ = 0, mines_ = 0, safeLeft_ = 0;
  bool questionMarks_;
  bool started_ = false, lost_ = false;
};

}  // namespace game
