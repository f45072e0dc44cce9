#pragma once
// Chunks by chunk index, beside the game's list of chunks. Chunk indices are
// grouped in tiles of 8 x 8, and the tiles are found through a small
// open-addressing table: the eight neighbours of a new chunk mostly share a
// tile, so registering chunks stays constant-time and cache-friendly however
// far a boundless board grows.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

struct minesweeper;

class ChunkTable {
 public:
  minesweeper* find(int32_t px, int32_t py) const;
  // (px, py) must not hold a chunk yet.
  void insert(int32_t px, int32_t py, minesweeper* chunk);
  void reserve(size_t chunks);
  void clear();

 private:
  static constexpr int32_t tileBits = 3;
  static constexpr int32_t tileSide = 1 << tileBits;

  struct Tile {
    minesweeper* chunks[tileSide * tileSide] = {};
  };
  struct Slot {
    uint64_t key = 0;
    Tile* tile = nullptr;  // none marks a free slot
  };

  Tile* findTile(uint64_t key) const;
  Tile& tileFor(uint64_t key);
  void grow(size_t capacity);

  std::vector<Slot> slots_;
  std::vector<std::unique_ptr<Tile>> tiles_;
};

}  // namespace game
