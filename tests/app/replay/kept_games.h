#pragma once
// Kept games the replay tests watch.
#include "game/kept/game_record.h"
#include "game/layouts.h"

namespace apptest {

// A beginner game with hand-set mines: a first reveal in the open corner, a
// flag, two reveals, and the pointer path that made them.
inline game::GameRecord beginnerGame() {
  game::GameRecord record;
  record.kind = "beginner";
  record.startedAt = 1'765'000'000;
  record.result = game::GameResult::Left;
  record.layout = game::testing::fieldOf({"........*", "........*", "......*..", ".........", "*........",
                                          "....*....", ".........", "**.....*.", "*......*."});
  record.moves = {{game::Action::Reveal, 0, 0, 0},
                  {game::Action::Mark, 8, 0, 1200},
                  {game::Action::Reveal, 8, 8, 2500},
                  {game::Action::Reveal, 0, 3, 4000}};
  using enum game::PointerEvent;
  record.pointer = {{0, 8, 8, LeftDown},        {0, 8, 8, LeftUp},           {1000, 136, 8, Move},
                    {1200, 136, 8, RightDown},  {1300, 136, 8, RightUp},     {2500, 136, 136, LeftDown},
                    {2500, 136, 136, LeftUp},   {4000, 8, 56, LeftDown},     {4000, 8, 56, LeftUp}};
  record.playedMs = 4000;
  return record;
}

}  // namespace apptest
