#pragma once
// Mine layouts that the no-guess solver opens completely from the first click.
// First, fresh uniform layouts until one solves: a board found so is drawn
// evenly from all the layouts that logic opens, so it is exactly as hard as
// chance makes such boards. Where too few solve (dense boards), a repair search
// follows: a layout starts uniform; while the solver gets stuck, one undecided
// cell at the edge of what it opened changes sides (a mine there moves to a
// random covered cell away from the opening, or a mine from there moves into
// it), so the mines stay spread as evenly as the search allows. Every so many
// repairs it starts again from a fresh uniform layout. Repaired boards lean
// towards easier ones (larger openings), which is why they come second.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/board/mine_field.h"
#include "game/board/services.h"

namespace game {

struct NoGuessRequest {
  BoardShape shape;
  int32_t mines = 0;
  int32_t firstX = 0, firstY = 0;  // the first click; its 3 x 3 square holds no mine
  uint64_t seed = 0;               // the same request always gives the same layout, time permitting
  std::chrono::milliseconds budget{2000};
  // Measures the budget; none: the steady clock. A game passes its own, so
  // the budget runs on the same time as everything else it does.
  Clock clock;
  // Told now and then the share of the budget spent (0..1), for a please-wait window.
  std::function<void(double)> progress;
};

// The layout, or nothing when none was found within the budget (or the mines
// cannot fit outside the first square).
std::optional<MineField> generateNoGuess(const NoGuessRequest& request);

}  // namespace game
