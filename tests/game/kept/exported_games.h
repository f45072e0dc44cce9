#pragma once
// Seeded classic games for the replay formats' round trips: random moves on a
// random board, the first a reveal as in every game this program keeps, and
// a pointer path whose buttons make those moves by this game's rules (with a
// few moves by key, which the path does not make, and stretches off the board).
#include <cstdint>
#include <random>
#include <string>

#include "game/kept/game_record.h"
#include "../layouts.h"

namespace game::testing {

inline GameRecord seededGame(const std::string& kind, int32_t width, int32_t height, int32_t mines, GameResult result,
                             uint32_t seed, bool withPointer) {
  GameRecord game;
  game.kind = kind;
  game.startedAt = 1'765'432'100;
  game.result = result;
  game.questionMarks = seed % 2 == 0;
  game.layout = randomLayout(width, height, mines, false, seed);
  std::mt19937 random(seed);
  const auto below = [&](int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); };
  uint32_t time = 0;
  for (int i = 0; i < 120; ++i) {
    const auto action = i == 0 ? Action::Reveal : static_cast<Action>(below(3));
    const int32_t x = below(width), y = below(height);
    const bool byKey = withPointer && below(8) == 0;
    game.moves.push_back({action, x, y, time, byKey ? MoveSource::Keyboard : MoveSource::Mouse});
    if (withPointer && !byKey) {
      const int32_t px = x * 16 + 2 + below(12), py = y * 16 + 2 + below(12);
      const uint32_t before = time >= 30 ? time - 30 : 0;
      if (below(4) == 0) game.pointer.push_back({before, -5 - below(40), py, PointerEvent::Move});  // off the board
      game.pointer.push_back({before, px, py, PointerEvent::Move});
      if (action == Action::Reveal) {
        game.pointer.push_back({time, px, py, PointerEvent::LeftDown});
        game.pointer.push_back({time, px, py, PointerEvent::LeftUp});
      } else if (action == Action::Mark) {
        game.pointer.push_back({time, px, py, PointerEvent::RightDown});
        game.pointer.push_back({time + 3, px, py, PointerEvent::RightUp});
      } else {
        game.pointer.push_back({time, px, py, PointerEvent::MiddleDown});
        game.pointer.push_back({time, px, py, PointerEvent::MiddleUp});
      }
    }
    time += 40 + static_cast<uint32_t>(below(900));
  }
  game.playedMs = time + 17;
  return game;
}

// The moves as a file gives them back: made by the mouse.
inline std::vector<Move> asMouseMoves(std::vector<Move> moves) {
  for (Move& move : moves) move.source = MoveSource::Mouse;
  return moves;
}

}  // namespace game::testing
