#pragma once
// Pictures of chunks, made the second time a chunk is shown while caching is
// on and kept for the chunks drawn most recently: memory follows what the
// player sees, not how far the player has explored. A chunk shown once, as
// the view sweeps past it, is drawn directly: a picture made for one frame
// would cost more than it saves, and push the game's own data out of the
// processor's caches.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/board/minesweeper.h"
#include "platform/gfx/image.h"

namespace render {

struct ChunkPicture {
  gfx::Image picture;
  bool opaque = false;
  const game::minesweeper* chunk = nullptr;  // whose picture this is; compared, never followed
  uint64_t lastDrawn = 0;                    // the frame that last used it
};

class ChunkPictureCache {
 public:
  // About twenty screens of chunks, some 26 MB: scrolling to and fro over a
  // few screens never redraws a picture.
  static constexpr std::size_t defaultBudget = 1024;

  explicit ChunkPictureCache(std::size_t budget = defaultBudget);

  // Pictures used from now on count as drawn in a new frame.
  void nextFrame() { ++frame_; }
  // The chunk's picture, or none.
  ChunkPicture* find(const game::minesweeper& chunk);
  // Whether the chunk is worth a picture: it has or had one, or it was shown
  // before. Otherwise it is remembered as shown once.
  bool wanted(game::minesweeper& chunk);
  // The chunk's picture, marked as drawn in this frame. A chunk without one
  // gets a new picture, or once the budget is reached the least recently
  // drawn one; `made` then says that its pixels are not the chunk's yet.
  ChunkPicture& obtain(game::minesweeper& chunk, bool& made);
  // To be called once a picture holds its chunk's look again.
  void redrawn(ChunkPicture& picture);
  void releaseAll();

  std::size_t size() const { return slots_.size(); }
  std::size_t budget() const { return budget_; }
  // How many pictures would let something under them show.
  int translucent() const { return translucent_; }

 private:
  std::size_t leastRecentlyDrawn() const;

  // A chunk's `picture` is its slot + 1, or shownOnce.
  static constexpr uint32_t shownOnce = UINT32_MAX;

  std::vector<ChunkPicture> slots_;
  std::size_t budget_;
  uint64_t frame_ = 1;
  int translucent_ = 0;
};

}  // namespace render
