/*
 * Writes a history entry byte by byte in the first layout, so that tests can hand it to the
 * current readers. The payload is a version byte, the game's header fields, then either an
 * endless-game block or a fixed board's size and mine bitmap, then the moves and pointer samples
 * as delta-coded tracks. version1Entry only wraps that payload with frameOf.
 */
#pragma once
// Entries as the first version of the history wrote them, for the readers
// that must still take the files players kept before summaries were added.
#include <cstdint>
#include <vector>

#include "game/kept/bytes.h"
#include "game/kept/game_record.h"
#include "game/kept/history_format.h"

namespace game::testing {

inline std::vector<uint8_t> version1Payload(const GameRecord& game) {
  ByteWriter out;
  out.u8(1);
  out.varint(game.kind.size());
  out.append({reinterpret_cast<const uint8_t*>(game.kind.data()), game.kind.size()});
  out.zigzag(game.startedAt);
  out.u8(static_cast<uint8_t>(game.result));
  // Flag bits: hint 1, keyboard 2, question marks 4, so a game with a hint and question marks
  // writes 5.
  out.u8(static_cast<uint8_t>((game.hintUsed ? 1 : 0) | (game.keyboardUsed ? 2 : 0) | (game.questionMarks ? 4 : 0)));
  out.varint(game.playedMs);
  if (game.infinite) {
    const InfiniteGame& endless = *game.infinite;
    // This byte tells the two board kinds apart: 2 marks an endless game, while 0 or 1 is a fixed
    // board's wrap flag.
    out.u8(2);
    out.zigzag(endless.startLevel);
    out.varint(endless.randomState);
    out.zigzag(endless.score);
    out.zigzag(endless.highestLevel);
    out.varint(endless.cellsOpened);
    out.varint(endless.chunks.size());
    ChunkMade previous;
    for (const ChunkMade& chunk : endless.chunks) {
      // Each chunk is stored as deltas from the one before, starting from a default ChunkMade. The
      // int64 widening keeps a difference between int32 extremes from overflowing.
      out.zigzag(int64_t{chunk.px} - previous.px);
      out.zigzag(int64_t{chunk.py} - previous.py);
      out.varint(chunk.afterMoves - previous.afterMoves);
      previous = chunk;
    }
  } else {
    out.u8(game.layout.shape.wrap ? 1 : 0);
    out.varint(static_cast<uint64_t>(game.layout.shape.width));
    out.varint(static_cast<uint64_t>(game.layout.shape.height));
    out.varint(static_cast<uint64_t>(game.layout.mineCount()));
    // One bit per cell, least significant bit first, with the byte count rounded up: 81 cells take
    // 11 bytes, and cell 9 sits in byte 1, bit 1.
    std::vector<uint8_t> bits((game.layout.mines.size() + 7) / 8, 0);
    for (size_t cell = 0; cell < game.layout.mines.size(); ++cell) {
      bits[cell / 8] = static_cast<uint8_t>(bits[cell / 8] | (game.layout.mines[cell] & 1) << (cell % 8));
    }
    out.append(bits);
  }
  // Each track is its item count, then per item a code byte and zigzag deltas of x, y and time
  // from the previous item, starting from 0.
  const auto track = [&](const auto& items, auto code) {
    out.varint(items.size());
    int64_t x = 0, y = 0, time = 0;
    for (const auto& item : items) {
      out.u8(code(item));
      out.zigzag(int64_t{item.x} - x);
      out.zigzag(int64_t{item.y} - y);
      out.zigzag(int64_t{item.time} - time);
      x = item.x;
      y = item.y;
      time = item.time;
    }
  };
  track(game.moves, [](const Move& move) {
    // The action takes the low two bits and the source sits above them, shifted left by 2.
    return static_cast<uint8_t>(static_cast<uint8_t>(move.action) | static_cast<uint8_t>(move.source) << 2);
  });
  track(game.pointer, [](const PointerSample& sample) { return static_cast<uint8_t>(sample.event); });
  return std::move(out.bytes());
}

inline std::vector<uint8_t> version1Entry(const GameRecord& game) { return frameOf(version1Payload(game)); }

}  // namespace game::testing
