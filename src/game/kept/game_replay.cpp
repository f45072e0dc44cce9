#include "game/kept/game_replay.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/board/board_kind.h"
#include "game/board/geometry.h"
#include "game/kept/history_format.h"
#include "game/kept/pointer_curve.h"
#include "game/kept/saved_game.h"
#include "game/noguess/placement.h"

namespace game {
namespace {

// Whether chunk (px, py) lies where a boundless board can grow at all.
bool reachable(int64_t px, int64_t py) { return std::llabs(px) + std::llabs(py) <= farthestChunkSteps; }

EntryFault infiniteReach(const GameRecord& record) {
  const InfiniteGame& endless = *record.infinite;
  if (std::abs(endless.startLevel) > farthestStartLevel) return EntryFault::StartLevelOutOfReach;
  for (const ChunkMade& chunk : endless.chunks) {
    if (!reachable(chunk.px, chunk.py)) return EntryFault::ChunkOutOfReach;
  }
  for (const Move& move : record.moves) {
    if (!reachable(floorDiv(move.x, minesweeper::side), floorDiv(move.y, minesweeper::side))) {
      return EntryFault::MoveOffTheBoard;
    }
  }
  return EntryFault::None;
}

// Running maxima: the times as a clock that never goes back reads them.
template <typename Item>
std::vector<uint32_t> steadyTimes(const std::vector<Item>& items) {
  std::vector<uint32_t> times;
  times.reserve(items.size());
  uint32_t latest = 0;
  for (const Item& item : items) times.push_back(latest = std::max(latest, item.time));
  return times;
}

void press(ReplayPointer& pointer, PointerEvent event) {
  switch (event) {
    case PointerEvent::Move: break;
    case PointerEvent::LeftDown: pointer.leftDown = true; break;
    case PointerEvent::LeftUp: pointer.leftDown = false; break;
    case PointerEvent::RightDown: pointer.rightDown = true; break;
    case PointerEvent::RightUp: pointer.rightDown = false; break;
    case PointerEvent::MiddleDown: pointer.middleDown = true; break;
    case PointerEvent::MiddleUp: pointer.middleDown = false; break;
  }
}

// Enough snapshots that a seek plays a few dozen moves, few enough that a
// long game on a large board keeps a few megabytes of them at most.
constexpr size_t mostSnapshots = 64, fewestMovesBetweenSnapshots = 16;

}  // namespace

EntryFault replayCheck(const GameRecord& record) {
  if (const EntryFault fault = recordCheck(record); fault != EntryFault::None) return fault;
  return record.infinite ? infiniteReach(record) : EntryFault::None;
}

std::unique_ptr<minesweeperindex> newGameFor(const GameRecord& record, Services services) {
  if (record.infinite) {
    services.fixedSeed = record.infinite->randomState;
    return minesweeper::newgame(minesweeper::side, minesweeper::side, record.infinite->startLevel, modeInfinite,
                                std::move(services));
  }
  services.fixedSeed.reset();
  const BoardShape& shape = record.layout.shape;
  return minesweeper::newgameclassic(shape.width, shape.height, record.layout.mineCount(), shape.wrap ? 1 : 0,
                                     std::move(services));
}

MovePlayback::MovePlayback(const GameRecord& record, minesweeperindex& game) : record_(record), game_(game) {
  growChunks(0);
}

// The chunks made before move `movesPlayed`, in the order they were made.
// Chunks the game made itself stand at their places in its list, and must
// be where the record says.
void MovePlayback::growChunks(size_t movesPlayed) {
  if (!record_.infinite) return;
  const std::vector<ChunkMade>& chunks = record_.infinite->chunks;
  for (; chunksMade_ < chunks.size() && chunks[chunksMade_].afterMoves <= movesPlayed; ++chunksMade_) {
    const ChunkMade& wanted = chunks[chunksMade_];
    if (chunksMade_ < game_.gridlist.size()) {
      const minesweeper& made = *game_.gridlist[chunksMade_];
      if (fault_.empty() && (made.px != wanted.px || made.py != wanted.py))
        fault_ = "chunk " + std::to_string(chunksMade_) + " grew elsewhere than recorded";
    } else if (game_.getgrid(wanted.px, wanted.py)) {
      if (fault_.empty()) fault_ = "chunk " + std::to_string(chunksMade_) + " recorded twice";
    } else {
      game_.makechunk(wanted.px, wanted.py);
    }
  }
}

void MovePlayback::playNext() {
  if (done()) return;
  const Move& move = record_.moves[next_];
  growChunks(next_);
  // The kept layout takes the place of the mines a first reveal would draw;
  // marks before it change nothing, as in play, except flags placed before
  // the clock started in a program that allows them.
  const bool preflag = next_ < record_.preflags;
  if (game_.classic() && game_.go == 0 && (move.action == Action::Reveal || preflag)) {
    applyMineLayout(game_, record_.layout);
  }
  // A move after the end is played too: the pass that ended the game played
  // the rest of its moves, and the board showed them.
  game_.play(move, record_.questionMarks);
  game_.checkwin();
  ++next_;
  // Chunks made after the last move (the view looked at them) come with it.
  if (done()) growChunks(next_);
}

std::string replayInto(minesweeperindex& game, const GameRecord& record) {
  MovePlayback playback(record, game);
  while (!playback.done()) playback.playNext();
  return playback.fault();
}

GameReplay::GameReplay(GameRecord record, Progress* progress)
    : record_(std::move(record)), progress_(progress), moveAt_(steadyTimes(record_.moves)),
      sampleAt_(steadyTimes(record_.pointer)) {
  ReplayPointer pointer{.known = true};
  pointerAfter_.reserve(record_.pointer.size());
  for (const PointerSample& sample : record_.pointer) {
    pointer.x = sample.x;
    pointer.y = sample.y;
    press(pointer, sample.event);
    pointerAfter_.push_back(pointer);
  }
  duration_ = std::max({record_.playedMs, moveAt_.empty() ? 0u : moveAt_.back(),
                        sampleAt_.empty() ? 0u : sampleAt_.back()});
  snapshotEvery_ = std::max(fewestMovesBetweenSnapshots, (moveCount() + mostSnapshots - 1) / mostSnapshots);
  rebuild();
}

GameReplay::~GameReplay() {
  if (game_) game_->disamantle();
}

void GameReplay::rebuild() {
  playback_.reset();
  if (game_) game_->disamantle();
  now_ = 0;
  game_ = newGameFor(record_, {[this] { return now_; }, progress_, std::nullopt});
  playback_ = std::make_unique<MovePlayback>(record_, *game_);
  keepSnapshot();
}

void GameReplay::keepSnapshot() {
  if (!game_->classic() || movesPlayed() % snapshotEvery_ != 0) return;
  if (movesPlayed() / snapshotEvery_ == snapshots_.size()) snapshots_.emplace_back(*game_);
}

void GameReplay::goBackOrSkipTo(size_t moves) {
  const size_t usable = std::min(moves / snapshotEvery_ + 1, snapshots_.size());
  const size_t from = usable == 0 ? 0 : (usable - 1) * snapshotEvery_;
  if (usable > 0 && (moves < movesPlayed() || from > movesPlayed())) {
    snapshots_[usable - 1].restoreTo(*game_);
    playback_->resumeClassicAt(from);
    now_ = from == 0 ? 0 : moveAt_[from - 1];
  } else if (moves < movesPlayed()) {
    rebuild();
  }
}

void GameReplay::playNext() {
  now_ = std::max(now_, moveAt_[movesPlayed()]);
  const bool over = game_->gameover != 0;
  playback_->playNext();
  // The timer stops where the record says the game ended: a recording
  // program may stop it a millisecond after the last mouse event.
  if (!over && game_->gameover != 0 && game_->classic() && record_.result != GameResult::Left) {
    game_->endtime = game_->starttime + record_.playedMs;
  }
  keepSnapshot();
}

bool GameReplay::step() {
  if (playback_->done()) return false;
  playNext();
  return true;
}

void GameReplay::seek(size_t moves) {
  moves = std::min(moves, moveCount());
  goBackOrSkipTo(moves);
  while (movesPlayed() < moves) playNext();
  now_ = moves == 0 ? 0 : moveAt_[moves - 1];
}

void GameReplay::seekTime(uint32_t ms) {
  const auto due = std::upper_bound(moveAt_.begin(), moveAt_.end(), ms) - moveAt_.begin();
  seek(static_cast<size_t>(due));
  now_ = ms;
}

uint32_t GameReplay::timeAt(size_t index) const { return index < moveAt_.size() ? moveAt_[index] : duration_; }

// A kept path holds only the samples it needs: between two of them the
// pointer is shown on the curve through them.
ReplayPointer GameReplay::pointerAt(uint32_t ms) const {
  const auto after = static_cast<size_t>(std::upper_bound(sampleAt_.begin(), sampleAt_.end(), ms) - sampleAt_.begin());
  if (after == 0) return ReplayPointer{};
  ReplayPointer pointer = pointerAfter_[after - 1];
  if (after == pointerAfter_.size()) return pointer;
  const auto point = [&](size_t i) { return CurvePoint{sampleAt_[i], pointerAfter_[i].x, pointerAfter_[i].y}; };
  const CurvePoint before = point(after >= 2 ? after - 2 : 0), from = point(after - 1), to = point(after);
  const CurvePoint next = point(after + 1 < sampleAt_.size() ? after + 1 : after);
  const CurvePlace place = placeOnCurve(after >= 2 ? &before : nullptr, from, to,
                                        after + 1 < sampleAt_.size() ? &next : nullptr, ms);
  pointer.x = place.x;
  pointer.y = place.y;
  return pointer;
}

}  // namespace game
