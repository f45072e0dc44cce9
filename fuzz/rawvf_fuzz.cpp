// Arbitrary bytes as a RAWVF replay text: reading never crashes nor hangs, a
// text refused names its fault, a game read is sound and can be counted, and
// one written again reads back to the same board, moves and end, and its
// pointer path as the text holds it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/kept/figures.h"
#include "game/kept/history_format.h"
#include "game/kept/rawvf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::RawvfRead read = game::readRawvf(std::span(data, size));
  if (!read.game) {
    if (read.fault.ok()) __builtin_trap();
    return 0;
  }
  const game::GameRecord& game = *read.game;
  if (game::recordCheck(game) != game::EntryFault::None) __builtin_trap();
  const game::ClassicFigures figures = game::classicFigures(game);
  if (figures.threeBVSolved > figures.threeBV || figures.wastedClicks > figures.clicks()) __builtin_trap();
  const game::RawvfWrite written = game::writeRawvf(game);
  if (written.bytes.empty()) {
    if (written.fault == game::RmvWriteFault::None) __builtin_trap();
    return 0;
  }
  const game::RawvfRead again = game::readRawvf(written.bytes);
  if (!again.game) __builtin_trap();
  const game::GameRecord& back = *again.game;
  if (back.layout.mines != game.layout.mines || back.pointer != game::rawvfPointerPath(game) ||
      back.moves != game.moves || back.preflags != game.preflags || back.result != game.result ||
      back.playedMs != game.playedMs || back.kind != game.kind || back.questionMarks != game.questionMarks) {
    __builtin_trap();
  }
  return 0;
}
