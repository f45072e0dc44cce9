#pragma once
// The cached 80 x 80 picture of one chunk, kept in the chunk on the model's side.
#include "game/minesweeper.h"
#include "platform/gfx/image.h"

namespace render {

class ChunkPicture : public game::chunkimage {
 public:
  ChunkPicture(int width, int height);
  ~ChunkPicture() override;
  ChunkPicture(const ChunkPicture&) = delete;
  ChunkPicture& operator=(const ChunkPicture&) = delete;

  gfx::Image picture;

  // To be called once the picture holds the chunk's look again.
  void redrawn();
  bool opaque() const { return opaque_; }

 private:
  bool opaque_ = false;
};

// How many chunk pictures (of any game) would let something under them show.
int translucentChunkPictures();

// The chunk's picture, or none when it has none (or one made by another factory).
ChunkPicture* cachedPicture(game::minesweeper& chunk);
gfx::Image* pictureOf(game::minesweeper& chunk);
// Gives the chunk a fresh, still empty picture of its pixel size.
ChunkPicture& createPicture(game::minesweeper& chunk);

}  // namespace render
