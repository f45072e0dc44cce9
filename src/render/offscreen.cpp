#include "render/offscreen.h"


namespace render {

void drawOffscreen(gfx::Graphics& g, gfx::Image& picture, const std::function<void()>& paint) {
  if (picture.empty()) return;
  const gfx::Rect viewport = g.viewport();
  g.setTarget(picture, 0);
  g.cls();
  paint();
  g.resetTarget();
  g.setViewport(viewport.x, viewport.y, viewport.w, viewport.h);
  picture.applyMask();
}

}  // namespace render
