#pragma once
// A game kept across runs: every chunk with its cells, the counters, the
// classic clock as time played (time away does not count), the random
// generator's state so that a boundless board goes on growing as it would
// have, and the view the shell hands in. Chunk pictures are not kept; a
// restored game has every chunk stale.
//
// Format, little-endian:
//   header  "MOSGAME\n", u32 version, u32 payload size, u32 FNV-1a of the payload
//   game    i32 gamemode levelorigin totalwidth totalheight totalcells totalmines
//           minesplaced score scoredisplay uncoveredlevel gameover go win
//           noguess,
//           u32 milliseconds played, u32 random state, f64 scrollX scrollY,
//           u32 chunk count
//   chunks  in creation order, the origin first: i32 px py level, then the
//           25 cells in row order, two bytes each: flags (1 mine, 2 uncovered,
//           4 flag, 8 question mark, 16 clickable) and the clue
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/board/board_kind.h"
#include "game/board/minesweeperindex.h"
#include "game/board/services.h"
#include "game/kept/saved_game_fault.h"

namespace game {

inline constexpr uint32_t savedGameVersion = 1;

// The largest game the program can make, and so the largest file it writes
// and reads. A boundless board grows only where cells are opened: a chunk
// exists next to (or diagonally next to) a chunk with an opened cell. A chunk
// of level 100 or more is all mines, so cells open in chunks up to level 100
// (the losing click) and no chunk is above level 102. Starting levels go down
// to -100, so the chunks lie within 202 steps (|px| + |py|) of the origin:
// 2 x 202^2 + 2 x 202 + 1 = 82,013 chunks of 62 bytes, with the 20-byte
// header and the 84-byte game record 5,084,910 bytes (4.85 MiB). The largest
// classic board, 200 x 200 cells in 40 x 40 chunks, takes 99,304 bytes.
inline constexpr int32_t highestChunkLevel = 102;
inline constexpr size_t savedGameHeaderBytes = 20;
inline constexpr size_t savedGameRecordBytes = 84;
inline constexpr size_t savedChunkBytes = 62;
inline constexpr int64_t farthestChunkSteps = highestChunkLevel + farthestStartLevel;
inline constexpr size_t largestSavedGame =
    savedGameHeaderBytes + savedGameRecordBytes +
    savedChunkBytes * static_cast<size_t>(2 * farthestChunkSteps * farthestChunkSteps + 2 * farthestChunkSteps + 1);
static_assert(largestSavedGame == 5'084'910);

// The shell's view offset in board pixels.
struct ViewPosition {
  double scrollX = 0, scrollY = 0;
  bool operator==(const ViewPosition&) const = default;
};

std::vector<uint8_t> saveGame(const minesweeperindex& game, const ViewPosition& view);

struct SavedGameLoad {
  std::unique_ptr<minesweeperindex> game;  // none when the bytes are damaged
  ViewPosition view;
  SavedGameFault fault;
};
// Checks everything before the game is handed out; bytes beyond
// largestSavedGame are refused at once. The restored game runs on
// `services`, its generator in the saved state and its clock set back by the
// time played.
SavedGameLoad loadGame(std::span<const uint8_t> bytes, const Services& services);

}  // namespace game
