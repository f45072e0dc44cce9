#include <vector>

#include "classic_play.h"
#include "render_fixture.h"

namespace render_test {
namespace {

class ThemeFrameTest : public RenderTest {
 protected:
  std::vector<uint32_t> frameIn(render::ThemeId theme) {
    renderer->setTheme(theme);
    renderFrame(*game);
    return rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight);
  }
};

// "Reduced colors" is the original grey look, which no theme changes: board,
// border, tint and HUD alike.
TEST_F(ThemeFrameTest, GreyModeDrawsTheSameFrameInEveryTheme) {
  options.reducedColors = 1;
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  view = {-100, -60};
  for (const bool over : {false, true}) {
    if (over) stepOnAMine(*game);
    const std::vector<uint32_t> classic = frameIn(render::ThemeId::Classic);
    EXPECT_EQ(frameIn(render::ThemeId::Dark), classic) << (over ? "lost" : "in play");
    EXPECT_EQ(frameIn(render::ThemeId::HighContrast), classic) << (over ? "lost" : "in play");
  }
}

// A kept picture never shows the theme it was drawn in after a change.
TEST_F(ThemeFrameTest, AChangeOfThemeRedrawsTheKeptPictures) {
  options.cacheGraphics = 1;
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  view = {-100, -60};
  const std::vector<uint32_t> classic = frameIn(render::ThemeId::Classic);
  const std::vector<uint32_t> dark = frameIn(render::ThemeId::Dark);
  EXPECT_NE(dark, classic);
  options.cacheGraphics = 0;
  EXPECT_EQ(frameIn(render::ThemeId::Dark), dark) << "drawn live, the same pixels";
}

}  // namespace
}  // namespace render_test
