#pragma once
// Prepared pictures of untouched chunks: most of what the canvas shows is
// blank surroundings, drawn with one picture per 80 x 80 area.
#include <array>

#include "platform/gfx/image.h"
#include "render/theme.h"

namespace render {

struct DrawContext;

inline constexpr int blankLevels = 50;

struct BlankPictures {
  std::array<gfx::Image, blankLevels> blankChunkImages;  // colour mode, by level
  gfx::Image greyBlankChunk;                             // grey mode, any level
  // Themes whose covered cells hide the ground, any level; made with the
  // others at start-up, so a change of theme redraws none of them.
  std::array<gfx::Image, allThemes.size()> themeBlankChunks;
  bool opaque = false;                                   // every picture hides what is under it

  // Draws every picture (the cell drawing's `prepare`).
  void prepare(DrawContext& dc);
  // The Classic picture for a blank area of `level` in the given mode.
  const gfx::Image& forLevel(int level, bool greyMode) const;
  // The picture for a blank area of `level` as this frame draws it.
  const gfx::Image& shown(const DrawContext& dc, int level) const;
};

}  // namespace render
