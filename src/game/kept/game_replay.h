#pragma once
// A kept game played again, move by move, on a board of its own: a classic
// board gets the kept layout at its first reveal, a boundless one grows again
// from its starting level and the generator's kept state, its chunks made in
// the kept order. The replay has its own clock, the replay time, which the
// game reads, so its timer shows what it showed when the game was played.
// Going back on a classic board lays down the nearest snapshot kept while
// playing forward and plays the few moves after it; a boundless board, whose
// chunks a snapshot could not take away, is rebuilt from the start.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/board/minesweeperindex.h"
#include "game/board/services.h"
#include "game/kept/board_snapshot.h"
#include "game/kept/game_record.h"
#include "game/kept/history_format_frames.h"

namespace game {

// Why a record cannot be played again (a move or a chunk off the board, a
// board the game cannot build); None when it can.
EntryFault replayCheck(const GameRecord& record);

// A fresh game of the record's board, before its first move; `services`
// supplies the clock, its fixed seed is not used.
std::unique_ptr<minesweeperindex> newGameFor(const GameRecord& record, Services services);

// Plays a sound record's moves one at a time on a game made by newGameFor:
// a classic board gets the kept layout at its first reveal, a boundless one
// makes the kept chunks in their order before the move they came with (those
// the move's own opening would make are then already there). The record must
// outlive it.
class MovePlayback {
 public:
  MovePlayback(const GameRecord& record, minesweeperindex& game);

  // The next move and the win check the game made after it; a move kept
  // after the end is played as well, as the pass that ended the game played it.
  void playNext();
  bool done() const { return next_ == record_.moves.size(); }
  size_t played() const { return next_; }
  // Goes on after `played` moves on a classic board laid back as it stood
  // then (it grows no chunks, so nothing else of the playback changes).
  void resumeClassicAt(size_t played) { next_ = played; }
  // What grew otherwise than recorded; empty while the board grows as it did.
  const std::string& fault() const { return fault_; }

 private:
  void growChunks(size_t movesPlayed);

  const GameRecord& record_;
  minesweeperindex& game_;
  size_t next_ = 0;
  size_t chunksMade_ = 0;
  std::string fault_;
};

// Every move of the record at once; the fault, empty when the board grew as recorded.
std::string replayInto(minesweeperindex& game, const GameRecord& record);

// The mouse as the kept pointer path had it at some moment.
struct ReplayPointer {
  bool known = false;    // false before the first sample, or with no path kept
  int32_t x = 0, y = 0;  // board pixels
  bool leftDown = false, rightDown = false, middleDown = false;
};

class GameReplay {
 public:
  // The record must be sound (replayCheck None). Long operations of the
  // board (a large opening) report to `progress` when there is one.
  explicit GameReplay(GameRecord record, Progress* progress = nullptr);
  ~GameReplay();
  // The game's clock reads this object: it stays where it was made.
  GameReplay(const GameReplay&) = delete;
  GameReplay& operator=(const GameReplay&) = delete;

  const GameRecord& record() const { return record_; }
  const minesweeperindex& game() const { return *game_; }
  minesweeperindex& game() { return *game_; }
  // Where the board grew otherwise than recorded (the file does not match
  // the game), else empty.
  const std::string& fault() const { return playback_->fault(); }

  size_t moveCount() const { return record_.moves.size(); }
  size_t movesPlayed() const { return playback_->played(); }
  // Plays the next move at its time; false when every move has been played.
  bool step();
  // The board after the first `moves` moves (at most every move), the replay
  // time at the last of them (0 for none).
  void seek(size_t moves);
  // The board at replay time `ms`: every move made by then, the clock at `ms`.
  void seekTime(uint32_t ms);

  // The replay time, the game's clock.
  uint32_t time() const { return now_; }
  // When move `index` was made; the end of the game past the last move.
  uint32_t timeAt(size_t index) const;
  // The whole game's length: its last move, its last pointer sample or its
  // time played, whichever is latest.
  uint32_t duration() const { return duration_; }
  ReplayPointer pointerAt(uint32_t ms) const;

 private:
  void rebuild();
  void playNext();
  void keepSnapshot();
  // Lays down the latest snapshot at or before `moves` when it saves playing
  // moves; rebuilds when going back with none. What is left is played forward.
  void goBackOrSkipTo(size_t moves);

  GameRecord record_;
  Progress* progress_;
  // Times made non-decreasing, so that a damaged record cannot send the
  // replay back and forth.
  std::vector<uint32_t> moveAt_, sampleAt_;
  std::vector<ReplayPointer> pointerAfter_;  // the buttons held after each sample
  uint32_t duration_ = 0;
  uint32_t now_ = 0;
  std::unique_ptr<minesweeperindex> game_;
  std::unique_ptr<MovePlayback> playback_;
  // Classic boards: snapshots_[k] is the board after k * snapshotEvery_ moves,
  // taken the first time play passes there.
  size_t snapshotEvery_ = 1;
  std::vector<BoardSnapshot> snapshots_;
};

}  // namespace game
