#pragma once
// What the points of a stroke (the pointer moves between two buttons) are
// coded against in entries of version 5: shared by the coder and by the
// fitter that chooses those points so that they cost little.
#include <cstddef>
#include <cstdint>

namespace game {

// When the pointer comes to rest before a button: at the share of the time
// between the two buttons that the strokes before took, learnt as they go.
// A player's strokes keep much the same pace through a game.
class RestPredictor {
 public:
  int64_t restTime(int64_t from, int64_t to) const;
  void learn(int64_t from, int64_t rest, int64_t to);

 private:
  static constexpr int64_t whole = 1024;
  int64_t share_ = whole / 2;
};

// The time of point `j` (from 1) of the `count` points of a stroke that
// starts at `start` and comes to rest at `rest` with its last: closer
// together near either end, where a hand's stroke bends most as it speeds up
// and slows down.
int64_t strokeTime(int64_t start, int64_t rest, size_t j, size_t count);

}  // namespace game
