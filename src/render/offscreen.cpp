#include "render/offscreen.h"

#include "render/renderer.h"

namespace render {

void drawOffscreen(gfx::Image& picture, const std::function<void()>& paint) {
  if (picture.empty()) return;
  gfx::Graphics& g = graphics();
  const gfx::Rect viewport = g.viewport();
  g.setTarget(picture, 0);
  g.cls();
  paint();
  g.resetTarget();
  g.setViewport(viewport.x, viewport.y, viewport.w, viewport.h);
  picture.applyMask();
}

}  // namespace render
