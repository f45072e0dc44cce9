#include "game/kept/pointer_replay.h"

#include <algorithm>

#include "game/kept/plain_board.h"

namespace game {

void addPointerMoves(GameRecord& game, rmv::ButtonRules rules) {
  const std::vector<Move> moves = rmv::movesOfPointer(game, rules);
  game.moves.insert(game.moves.end(), moves.begin(), moves.end());
  PlainBoard board(game.layout, game.questionMarks);
  for (const Move& move : game.moves) board.play(move);
  game.result = board.won() ? GameResult::Won : (board.over() ? GameResult::Lost : GameResult::Left);
}

void startAtFirstReveal(GameRecord& game) {
  const auto reveal = std::find_if(game.moves.begin(), game.moves.end(), [](const Move& m) { return m.action == Action::Reveal; });
  if (reveal == game.moves.end()) return;
  const uint32_t start = reveal->time;
  const auto since = [start](uint32_t time) { return time - std::min(time, start); };
  for (Move& move : game.moves) move.time = since(move.time);
  for (PointerSample& sample : game.pointer) sample.time = since(sample.time);
}

}  // namespace game
