#include "render/chunk_picture.h"

#include <algorithm>

#include "game/board/geometry.h"
#include "render/opacity.h"

namespace render {

ChunkPictureCache::ChunkPictureCache(std::size_t budget) : budget_(std::max<std::size_t>(budget, 1)) {}

ChunkPicture* ChunkPictureCache::find(const game::minesweeper& chunk) {
  // A chunk made after its slot was given to another one holds a stale slot
  // number or 0, so the owner check sorts it out; shownOnce is past every slot.
  const std::size_t slot = chunk.picture - std::size_t{1};
  if (chunk.picture == 0 || slot >= slots_.size() || slots_[slot].chunk != &chunk) return nullptr;
  return &slots_[slot];
}

bool ChunkPictureCache::wanted(game::minesweeper& chunk) {
  if (chunk.picture != 0) return true;
  chunk.picture = shownOnce;
  return false;
}

ChunkPicture& ChunkPictureCache::obtain(game::minesweeper& chunk, bool& made) {
  made = false;
  if (ChunkPicture* held = find(chunk)) {
    held->lastDrawn = frame_;
    return *held;
  }
  made = true;
  std::size_t slot = slots_.size();
  if (slot < budget_) {
    slots_.emplace_back();
    ++translucent_;  // empty until its first redraw
  } else {
    slot = leastRecentlyDrawn();
    if (slots_[slot].opaque) ++translucent_;
  }
  ChunkPicture& taken = slots_[slot];
  const int w = game::cellPixels * chunk.width, h = game::cellPixels * chunk.height;
  // A taken-over picture of the same size is kept: it is cleared when drawn.
  if (taken.picture.width() != w || taken.picture.height() != h) taken.picture = gfx::Image(w, h, 1);
  taken.opaque = false;
  taken.chunk = &chunk;
  taken.lastDrawn = frame_;
  chunk.picture = static_cast<uint32_t>(slot + 1);
  return taken;
}

void ChunkPictureCache::redrawn(ChunkPicture& picture) {
  const bool nowOpaque = isOpaque(picture.picture);
  if (nowOpaque != picture.opaque) translucent_ += nowOpaque ? -1 : 1;
  picture.opaque = nowOpaque;
}

void ChunkPictureCache::releaseAll() {
  std::vector<ChunkPicture>().swap(slots_);
  translucent_ = 0;
}

std::size_t ChunkPictureCache::leastRecentlyDrawn() const {
  const auto oldest = std::min_element(slots_.begin(), slots_.end(), [](const ChunkPicture& a, const ChunkPicture& b) {
    return a.lastDrawn < b.lastDrawn;
  });
  return static_cast<std::size_t>(oldest - slots_.begin());
}

}  // namespace render
