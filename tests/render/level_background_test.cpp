/*
 * Checks drawLevelBackground against a hand-computed blend of the level textures. composed mixes a
 * base texture with an optional overlay at a given alpha, expectGround compares an 80-by-80 area
 * channel by channel within one unit, and the table gives for each level the expected textures and
 * alpha. A second test checks that a classic board's origin chunk matches the prepared blank
 * picture of its ground level only when variableClassicBackground is set, and that of level 0
 * otherwise.
 */
#include <cmath>
#include <cstdlib>

#include "render/chunk_drawing.h"
#include "render/level_background.h"
#include "render_fixture.h"

namespace render_test {
namespace {

struct Ground {
  int level;
  int base;      // texture entry drawn first
  int over;      // texture entry drawn over it, or -1
  double alpha;  // of the one drawn over
};

// Texture pixels composed by hand: base, then `over` at `alpha` (source over).
uint32_t composed(const render::Assets& assets, const Ground& ground, int x, int y) {
  // Texture frames are read as rows 80 pixels wide, so pixel (x, y) is at y * 80 + x.
  const uint32_t b = assets.textures[ground.base].frame(0)[y * 80 + x];
  if (ground.over < 0) return b & 0xFFFFFFu;
  const uint32_t o = assets.textures[ground.over].frame(0)[y * 80 + x];
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    // Each channel is mixed source-over, for example 0.1 × overlay + 0.9 × base at level 6.
    const double mixed = ((o >> shift) & 0xFF) * ground.alpha + ((b >> shift) & 0xFF) * (1.0 - ground.alpha);
    out |= static_cast<uint32_t>(std::lround(mixed)) << shift;
  }
  return out;
}

void expectGround(const render::Assets& assets, const gfx::Graphics& g, int x0, int y0, const Ground& ground) {
  int mismatches = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) {
      const uint32_t want = composed(assets, ground, x, y), got = g.pixel(x0 + x, y0 + y) & 0xFFFFFFu;
      for (int shift = 0; shift <= 16; shift += 8)
        if (std::abs(static_cast<int>((want >> shift) & 0xFF) - static_cast<int>((got >> shift) & 0xFF)) > 1)
          ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0) << "level " << ground.level;
}

class LevelBackgroundTest : public RenderTest {};

TEST_F(LevelBackgroundTest, LevelsBlendTheTexturesInTurn) {
  // The rows show alpha rising by 0.1 per level within a span: level 6 gives 0.1, 12 gives 0.7 and
  // 15 gives 1.0 over texture 0. Level 16 starts texture 2 over texture 1, and 36 and above is
  // texture 3 alone. Levels 0 and below, like 5, use texture 0 alone.
  const Ground table[] = {
      {5, 0, -1, 0},   {6, 0, 1, 0.1},  {14, 0, 1, 0.9},  {15, 0, 1, 1.0}, {16, 1, 2, 0.1},
      {25, 1, 2, 1.0}, {35, 2, 3, 1.0}, {36, 3, -1, 0},   {49, 3, -1, 0},  {1000, 3, -1, 0},
      {-3, 0, -1, 0},  {0, 0, -1, 0},   {12, 0, 1, 0.7},  {22, 1, 2, 0.7}, {13, 0, 1, 0.8},
  };
  for (const Ground& ground : table) {
    canvas->cls();
    // A foreign blend mode and alpha are set first, so the test catches a call that relies on the
    // canvas state instead of setting its own and restoring Mask at 1.
    canvas->setBlend(gfx::Blend::Shade);
    canvas->setAlpha(0.3f);
    render::drawLevelBackground(context(), ground.level, 30, 20, 80, 80);
    expectGround(assets(), *canvas, 30, 20, ground);
    EXPECT_EQ(canvas->blend(), gfx::Blend::Mask);
    EXPECT_EQ(canvas->alpha(), 1.0f);
    // The area covers x 30..109 and y 20..99, so these pixels sit just outside its left edge and
    // just past its right edge.
    EXPECT_EQ(canvas->pixel(29, 20) & 0xFFFFFFu, 0u) << "drawn outside its area";
    EXPECT_EQ(canvas->pixel(110, 99) & 0xFFFFFFu, 0u) << "drawn outside its area";
  }
}

// A classic board before its first click is all covered cells, so a chunk
// looks exactly like the prepared blank picture of the board's ground level.
TEST_F(LevelBackgroundTest, ClassicPresetsUseTheirMineDensityOnlyWithTheOption) {
  struct Preset {
    int w, h, mines, wrap, level;
  };
  // Each preset lists its expected levelorigin, and the last one has its wrap argument set.
  const Preset presets[] = {{9, 9, 10, 0, 12}, {16, 16, 40, 0, 15}, {30, 15, 99, 0, 22}, {12, 12, 20, 1, 13}};
  for (const Preset& p : presets) {
    for (int option : {0, 1}) {
      options.variableClassicBackground = option;
      game::minesweeperindex& g = newClassic(p.w, p.h, p.mines, p.wrap);
      EXPECT_EQ(g.levelorigin, p.level);
      canvas->cls();
      render::draw(context(), *g.origin, 0, 0, 0, 1);
      // Without the option, every preset uses the level-0 blank picture whatever its mine density.
      const int level = option ? p.level : 0;
      EXPECT_EQ(rgbRegion(*canvas, 0, 0, 80, 80), rgbOnBlack(renderer->blankPictures().blankChunkImages[level]))
          << p.w << "x" << p.h << " option " << option;
    }
  }
}

}  // namespace
}  // namespace render_test
