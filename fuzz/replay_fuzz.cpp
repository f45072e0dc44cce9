// Arbitrary bytes as a replay file, then played: whatever the reader
// accepts and the replay does not refuse plays to its end, back to its
// start and to any moment without crashing or hanging.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/kept/game_replay.h"
#include "game/kept/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::ReplayRead read = game::readReplayFile(std::span(data, size));
  if (!read.game || game::replayCheck(*read.game) != game::EntryFault::None) return 0;
  game::GameReplay replay(*read.game);
  while (replay.step()) {
  }
  if (replay.movesPlayed() != replay.moveCount()) __builtin_trap();
  replay.seek(replay.moveCount() / 2);
  replay.seekTime(replay.duration() / 3);
  if (replay.time() != replay.duration() / 3) __builtin_trap();
  (void)replay.pointerAt(replay.duration());
  replay.seek(0);
  return 0;
}
