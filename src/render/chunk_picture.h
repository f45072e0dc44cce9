#pragma once
// Pictures of chunks, made the first time a chunk is drawn while caching is
// on and kept for the chunks drawn most recently: memory follows what the
// player sees, not how far the player has explored.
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

  std::vector<ChunkPicture> slots_;  // a chunk's `picture` is its slot + 1
  std::size_t budget_;
  uint64_t frame_ = 1;
  int translucent_ = 0;
};

}  // namespace render
