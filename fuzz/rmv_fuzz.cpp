// Arbitrary bytes as an RMV replay: reading never crashes nor hangs, a file
// refused names its fault, a game read is sound and can be counted, and one
// written again reads back to the same board, moves and end, and its pointer
// path with the moves the writer adds on the curve between samples.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/kept/figures.h"
#include "game/kept/history_format.h"
#include "game/kept/pointer_curve.h"
#include "game/kept/rmv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::RmvRead read = game::readRmv(std::span(data, size));
  if (!read.game) {
    if (read.fault.ok()) __builtin_trap();
    return 0;
  }
  const game::GameRecord& game = *read.game;
  if (game::recordCheck(game) != game::EntryFault::None) __builtin_trap();
  const game::ClassicFigures figures = game::classicFigures(game);
  if (figures.threeBVSolved > figures.threeBV || figures.wastedClicks > figures.clicks()) __builtin_trap();
  const game::RmvWrite written = game::writeRmv(game);
  if (written.bytes.empty()) {
    if (written.fault == game::RmvWriteFault::None) __builtin_trap();
    return 0;
  }
  const game::RmvRead again = game::readRmv(written.bytes);
  if (!again.game) __builtin_trap();
  const game::GameRecord& back = *again.game;
  const std::vector<game::PointerSample> path = game::pointerEvery(game.pointer, game::rmvPointerStepMs);
  if (back.layout.mines != game.layout.mines || back.pointer != path || back.moves != game.moves ||
      back.preflags != game.preflags || back.result != game.result || back.playedMs != game.playedMs ||
      back.kind != game.kind) {
    __builtin_trap();
  }
  return 0;
}
