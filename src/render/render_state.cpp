#include <cassert>

#include "render/renderer.h"

namespace render {

Pointer pointer;
View view;

namespace {
gfx::Graphics* current = nullptr;
}

void setGraphics(gfx::Graphics* graphics) { current = graphics; }

gfx::Graphics& graphics() {
  assert(current && "render::setGraphics must come before any drawing");
  return *current;
}

}  // namespace render
