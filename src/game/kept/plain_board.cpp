#include "game/kept/plain_board.h"

#include <utility>

namespace game {

PlainBoard::PlainBoard(const MineField& layout, LayoutFacts facts, bool questionMarks)
    : layout_(layout),
      facts_(std::move(facts)),
      neighbours_(*facts_.neighbours),
      open_(layout.mines.size(), 0),
      mark_(layout.mines.size(), None),
      mines_(layout.mineCount()),
      safeLeft_(layout.shape.cells() - mines_),
      questionMarks_(questionMarks) {}

bool PlainBoard::play(const Move& move) {
  const BoardShape& shape = layout_.shape;
  if (over() || move.x < 0 || move.x >= shape.width || move.y < 0 || move.y >= shape.height) return false;
  const int32_t cell = shape.index(move.x, move.y);
  changed_.clear();
  switch (move.action) {
    case Action::Reveal:
      started_ = true;
      return reveal(cell);
    case Action::Mark:
      return mark(cell);
    case Action::Chord:
      return chord(cell);
  }
  return false;
}

// Opens the cell and, from a zero, the flood around it. The arrays and the
// count are held in locals: to the compiler each byte written could be any of
// them, which it would otherwise read again after every write.
bool PlainBoard::reveal(int32_t cell) {
  if (!revealable(cell)) return false;
  uint8_t* open = open_.data();
  const uint8_t* marks = mark_.data();
  const uint8_t* mines = layout_.mines.data();
  const uint8_t* clues = facts_.clues.data();
  int32_t safeLeft = safeLeft_;
  pending_.assign(1, cell);
  open[at(cell)] = 1;
  while (!pending_.empty()) {
    const int32_t next = pending_.back();
    pending_.pop_back();
    changed_.push_back(next);
    if (mines[at(next)] != 0) {
      lost_ = true;
      continue;
    }
    --safeLeft;
    if (clues[at(next)] != 0) continue;
    for (const int32_t n : neighbours_.of(next)) {
      if ((open[at(n)] | marks[at(n)]) != 0) continue;  // open, flagged or question-marked
      open[at(n)] = 1;
      pending_.push_back(n);
    }
  }
  safeLeft_ = safeLeft;
  return true;
}

// Flag, then question mark (when they are on), then nothing.
bool PlainBoard::mark(int32_t cell) {
  if (!started_ || open_[at(cell)] != 0) return false;
  uint8_t& state = mark_[at(cell)];
  if (state == Flag) {
    state = questionMarks_ ? Question : None;
    --flags_;
  } else if (state == Question) {
    state = None;
  } else if (flags_ < mines_) {
    state = Flag;
    ++flags_;
  } else {
    return false;
  }
  changed_.push_back(cell);
  return true;
}

bool PlainBoard::chord(int32_t cell) {
  if (!started_ || open_[at(cell)] == 0) return false;
  int32_t flags = 0;
  for (const int32_t n : neighbours_.of(cell)) flags += mark_[at(n)] == Flag;
  if (flags != facts_.clues[at(cell)]) return false;
  bool changed = false;
  for (const int32_t n : neighbours_.of(cell)) changed = reveal(n) || changed;
  return changed;
}

}  // namespace game
