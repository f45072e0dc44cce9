#include "render/chunk_picture.h"

#include <memory>

#include "game/services.h"
#include "render/board_drawing.h"
#include "render/opacity.h"
#include "render/renderer.h"

namespace render {

namespace {
constexpr int cellPixels = 16;
int translucentPictures = 0;
}  // namespace

ChunkPicture::ChunkPicture(int width, int height) : picture(width, height, 1) { ++translucentPictures; }

ChunkPicture::~ChunkPicture() {
  if (!opaque_) --translucentPictures;
}

void ChunkPicture::redrawn() {
  const bool nowOpaque = isOpaque(picture);
  if (nowOpaque != opaque_) translucentPictures += nowOpaque ? -1 : 1;
  opaque_ = nowOpaque;
}

int translucentChunkPictures() { return translucentPictures; }

ChunkPicture* cachedPicture(game::minesweeper& chunk) { return dynamic_cast<ChunkPicture*>(chunk.image.get()); }

gfx::Image* pictureOf(game::minesweeper& chunk) {
  ChunkPicture* cached = cachedPicture(chunk);
  return cached ? &cached->picture : nullptr;
}

ChunkPicture& createPicture(game::minesweeper& chunk) {
  auto cached = std::make_unique<ChunkPicture>(cellPixels * chunk.width, cellPixels * chunk.height);
  ChunkPicture& made = *cached;
  chunk.image = std::move(cached);
  return made;
}

void installChunkPictures() {
  game::Services& services = game::services();
  services.makeChunkImage = [](int32_t w, int32_t h) -> std::unique_ptr<game::chunkimage> {
    return std::make_unique<ChunkPicture>(w, h);
  };
  services.refreshChunkImages = [](game::minesweeperindex& game) { doimageupdate(game, 0); };
}

}  // namespace render
