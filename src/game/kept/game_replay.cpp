#include "game/kept/game_replay.h"

#include <utility>

#include "game/noguess/placement.h"

namespace game {

std::unique_ptr<minesweeperindex> newGameFor(const GameRecord& record, Services services) {
  if (record.infinite) {
    services.fixedSeed = record.infinite->randomState;
    return minesweeper::newgame(minesweeper::side, minesweeper::side, record.infinite->startLevel, modeInfinite,
                                std::move(services));
  }
  const BoardShape& shape = record.layout.shape;
  services.fixedSeed.reset();
  return minesweeper::newgameclassic(shape.width, shape.height, record.layout.mineCount(), shape.wrap ? 1 : 0,
                                     std::move(services));
}

GameReplay::GameReplay(const GameRecord& record, minesweeperindex& game) : record_(record), game_(game) {}

// The chunks made by a move's pass are made before it, in the recorded
// order; those the move's own flood would make then already stand.
void GameReplay::growChunks(uint32_t movesPlayed) {
  if (!record_.infinite) return;
  const auto& chunks = record_.infinite->chunks;
  for (; chunksMade_ < chunks.size() && chunks[chunksMade_].afterMoves <= movesPlayed; ++chunksMade_) {
    const ChunkMade& wanted = chunks[chunksMade_];
    if (chunksMade_ < game_.gridlist.size()) {
      const minesweeper& made = *game_.gridlist[chunksMade_];
      if (fault_.empty() && (made.px != wanted.px || made.py != wanted.py)) {
        fault_ = "chunk " + std::to_string(chunksMade_) + " grew elsewhere than recorded";
      }
    } else if (game_.getgrid(wanted.px, wanted.py)) {
      if (fault_.empty()) fault_ = "chunk " + std::to_string(chunksMade_) + " recorded twice";
    } else {
      game_.makechunk(wanted.px, wanted.py);
    }
  }
}

MoveResult GameReplay::playNext() {
  if (done()) return {};
  const Move& move = record_.moves[next_];
  growChunks(static_cast<uint32_t>(next_));
  // The mines go down at the first reveal, so marks before it change nothing, as in play.
  if (!record_.infinite && game_.go == 0 && move.action == Action::Reveal) applyMineLayout(game_, record_.layout);
  const bool overBefore = game_.gameover != 0;
  MoveResult result = game_.play(move, record_.questionMarks);
  game_.checkwin();
  if (!overBefore && game_.gameover != 0) {
    result.ended = true;
    result.won = game_.win != 0;
  }
  ++next_;
  if (done()) growChunks(static_cast<uint32_t>(next_));
  return result;
}

std::string replayInto(minesweeperindex& game, const GameRecord& record) {
  GameReplay replay(record, game);
  while (!replay.done()) replay.playNext();
  return replay.fault();
}

}  // namespace game
