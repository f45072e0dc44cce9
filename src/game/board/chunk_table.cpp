/*
 * Maps chunk indices to chunks by grouping them in 8 x 8 tiles and finding each tile through an
 * open-addressing table with linear probing. find and insert split (px, py) into a tile key and a
 * place inside that tile. tileFor makes a missing tile and first grows the slot array so that at
 * most half of it is used. grow puts every slot into a new zeroed array. Tiles belong to tiles_
 * and slots only point at them, so growing never moves a tile.
 */
#include "game/board/chunk_table.h"

namespace game {
namespace {

// The tile of a chunk index; the shift rounds toward minus infinity.
uint64_t tileKey(int32_t px, int32_t py, int32_t bits) {
  // For example, px = 9 gives tile 1 (9 >> 3), and px = -1 gives tile -1. Each coordinate fills
  // one 32-bit half, so different tiles never share a key.
  return (uint64_t{static_cast<uint32_t>(px >> bits)} << 32) | static_cast<uint32_t>(py >> bits);
}

// Spreads neighbouring tiles over the whole table.
uint64_t mixed(uint64_t k) {
  k ^= k >> 30;
  k *= 0xbf58476d1ce4e5b9ull;
  k ^= k >> 27;
  k *= 0x94d049bb133111ebull;
  k ^= k >> 31;
  return k;
}

// Every capacity is a power of two, so `& mask` can stand in for a modulo.
constexpr size_t smallestTable = 16;

}  // namespace

ChunkTable::Tile* ChunkTable::findTile(uint64_t key) const {
  // This guard is needed because an empty array would make the mask below wrap around.
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  // The probe ends at the first free slot (a miss) or at the matching key. It always ends, because
  // the table is never more than half full.
  for (size_t at = mixed(key) & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (!slot.tile || slot.key == key) return slot.tile;
  }
}

minesweeper* ChunkTable::find(int32_t px, int32_t py) const {
  const Tile* tile = findTile(tileKey(px, py, tileBits));
  // The low three bits give the place in the tile. For (px, py) = (-1, 2): -1 & 7 = 7, so the
  // place is 2 * 8 + 7 = 23.
  return tile ? tile->chunks[(py & (tileSide - 1)) * tileSide + (px & (tileSide - 1))] : nullptr;
}

void ChunkTable::insert(int32_t px, int32_t py, minesweeper* chunk) {
  tileFor(tileKey(px, py, tileBits)).chunks[(py & (tileSide - 1)) * tileSide + (px & (tileSide - 1))] = chunk;
}

ChunkTable::Tile& ChunkTable::tileFor(uint64_t key) {
  if (Tile* tile = findTile(key)) return *tile;
  // At most half full, so that probe runs stay short.
  if ((tiles_.size() + 1) * 2 > slots_.size()) grow(slots_.empty() ? smallestTable : slots_.size() * 2);
  tiles_.push_back(std::make_unique<Tile>());
  const size_t mask = slots_.size() - 1;
  size_t at = mixed(key) & mask;
  while (slots_[at].tile) at = (at + 1) & mask;
  slots_[at] = Slot{key, tiles_.back().get()};
  return *tiles_.back();
}

void ChunkTable::reserve(size_t chunks) {
  // For 100 chunks: 100 / 64 + 1 = 2 tiles, and 16 slots already hold twice that.
  const size_t tiles = chunks / (tileSide * tileSide) + 1;
  size_t capacity = smallestTable;
  while (capacity < tiles * 2) capacity *= 2;
  if (capacity > slots_.size()) grow(capacity);
}

void ChunkTable::clear() {
  // Swapping with an empty vector frees the memory; findTile then returns null at once.
  std::vector<Slot>().swap(slots_);
  tiles_.clear();
}

void ChunkTable::grow(size_t capacity) {
  std::vector<Slot> old(capacity);
  old.swap(slots_);
  const size_t mask = capacity - 1;
  for (const Slot& slot : old) {
    if (!slot.tile) continue;
    size_t at = mixed(slot.key) & mask;
    while (slots_[at].tile) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace game
