#pragma once
// The figures players compare, computed from a kept game's layout and moves.
// Time is the game's own time in seconds (ms / 1000).
//   3BV            the fewest left clicks that open the board: openings (connected
//                  regions of zero cells with their numbered border) plus the
//                  numbered safe cells that touch no opening
//   3BV solved     the part of that the player completed (see three_bv.h)
//   3BV/s          3BV solved / time
//   clicks         left (reveal), right (mark) and chord moves, all counted;
//                  wasted: those that changed nothing (a reveal of an open,
//                  flagged or question-marked cell, a mark or chord before the
//                  first reveal, a mark of an open cell or with no flag left, a
//                  chord that opens nothing, any move after the end); the
//                  others are effective
//   IOE            3BV solved / clicks (efficiency)
//   correctness    effective clicks / clicks
//   throughput     3BV solved / effective clicks
//   RQP            time / 3BV/s, lower is better
//   STNB           only on the three ranked boards, with K = 47.299 (beginner
//                  8 x 8, 10 mines), 153.73 (intermediate 16 x 16, 40 mines) or
//                  435.001 (expert 30 x 16, 99 mines):
//                  K x 3BV solved / time^1.7 x sqrt(3BV solved / 3BV)
//   estimated time time x 3BV / 3BV solved: the time the whole board would
//                  have taken at the pace played
//   ZiNi, HZiNi    the fewest clicks a flagger needs, greedy and human (zini.h)
//   ZiNi eff.      ZiNi / clicks, on a won game only: a board left unopened
//                  has no ZiNi of its own to compare with
// A ratio whose divisor is zero has no value.
// Infinite games keep their own outcome: score, highest LEVEL, cells opened,
// moves and time played, taken from the record.
#include <cstdint>
#include <optional>

#include "game/kept/game_record.h"

namespace game {

struct ClassicFigures {
  int32_t threeBV = 0, threeBVSolved = 0;
  double seconds = 0;
  int32_t leftClicks = 0, rightClicks = 0, chordClicks = 0, wastedClicks = 0;
  int32_t marksChanged = 0;  // right clicks that put or took a flag or question mark
  bool won = false;  // every safe cell open when the moves ran out
  std::optional<double> threeBVPerSecond, ioe, correctness, throughput, rqp, stnb, estimatedSeconds;
  // Only when asked for (withZiNi): a run over the board, which a long list
  // of games need not pay for.
  std::optional<int32_t> zini, hzini;
  std::optional<double> ziniEfficiency;

  int32_t clicks() const { return leftClicks + rightClicks + chordClicks; }
  int32_t effectiveClicks() const { return clicks() - wastedClicks; }
};

struct InfiniteFigures {
  int32_t score = 0, highestLevel = 0;
  uint32_t cellsOpened = 0, moves = 0;
  double seconds = 0;
};

// The record must be sound (recordCheck None) and hold a classic board.
ClassicFigures classicFigures(const GameRecord& game);
// The ratios of figures whose counts are filled in, on a board of that shape
// and number of mines.
ClassicFigures withRatios(ClassicFigures counted, const BoardShape& shape, int32_t mines);
// The figures with ZiNi, HZiNi and ZiNi efficiency on this layout.
ClassicFigures withZiNi(ClassicFigures figures, const MineField& layout);
// The record must hold an infinite board.
InfiniteFigures infiniteFigures(const GameRecord& game);

// The STNB constant of a ranked board, none for any other board.
std::optional<double> stnbConstant(const BoardShape& shape, int32_t mines);

}  // namespace game
