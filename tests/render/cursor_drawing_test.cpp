#include <gtest/gtest.h>

#include "render/board_geometry.h"
#include "render/cursor_drawing.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// The keyboard cursor is a dark ring just outside its cell and a light ring
// on the cell's edge, the same in every theme and in grey, and it changes
// no other pixel of the frame.
class CursorDrawingTest : public RenderTest {
 protected:
  std::vector<uint32_t> frame(const render::Cursor& cursor) {
    renderer->drawFrame(*game, view, pointer, cursor, options, progress);
    return rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight);
  }
  static uint32_t rgb(render::Rgb c) { return static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b); }
  // Which ring of the cursor whose cell starts at (x, y) holds the pixel: 1
  // the outer, 2 the inner, 0 neither.
  static int ringOf(int px, int py, int x, int y) {
    const auto onSquare = [&](int left, int top, int size) {
      const bool inside = px >= left && px < left + size && py >= top && py < top + size;
      return inside && (px == left || px == left + size - 1 || py == top || py == top + size - 1);
    };
    if (onSquare(x - 1, y - 1, 18)) return 1;
    if (onSquare(x, y, 16)) return 2;
    return 0;
  }
};

TEST_F(CursorDrawingTest, TwoRingsAroundTheCellInEveryThemeInColourAndGrey) {
  for (const render::ThemeId theme : render::allThemes) {
    for (const int32_t grey : {0, 1}) {
      newClassic(9, 9, 10);
      renderer->setTheme(theme);
      options.reducedColors = grey;
      view = {-175, -89};
      const render::Cursor cursor{true, 4, 3};
      const std::vector<uint32_t> plain = frame({});
      const std::vector<uint32_t> outlined = frame(cursor);
      const int x = render::screenOrigin(render::viewOffset(view.scrollX)) + 16 * cursor.x;
      const int y = render::screenOrigin(render::viewOffset(view.scrollY)) + 16 * cursor.y;
      int changed = 0;
      for (int py = 0; py < canvasHeight; ++py) {
        for (int px = 0; px < canvasWidth; ++px) {
          const std::size_t at = static_cast<std::size_t>(py) * canvasWidth + static_cast<std::size_t>(px);
          const int ring = ringOf(px, py, x, y);
          const uint32_t expected = ring == 1 ? rgb(render::cursorDark) : ring == 2 ? rgb(render::cursorLight) : plain[at];
          EXPECT_EQ(outlined[at], expected) << px << "," << py;
          changed += outlined[at] != plain[at] ? 1 : 0;
        }
      }
      // Most ring pixels differ from what lay there, whatever the colours.
      EXPECT_GT(changed, (18 * 4 - 4 + 16 * 4 - 4) / 2) << static_cast<int>(theme) << " grey " << grey;
    }
  }
}

TEST_F(CursorDrawingTest, AHiddenOrFarCursorDrawsNothing) {
  newInfinite();
  view = {-247, -161};
  const std::vector<uint32_t> plain = frame({});
  EXPECT_EQ(frame({false, 2, 2}), plain);
  EXPECT_EQ(frame({true, 1 << 24, -(1 << 24)}), plain);
}

TEST_F(CursorDrawingTest, ACursorAcrossTheCanvasEdgeIsClipped) {
  newInfinite();
  view = {-1, -1};
  // Board pixel 0 lands on canvas pixel 1, so of cell (-1, -1) only the far
  // corner of its rings shows: the light one at (0, 0), the dark one around it.
  const std::vector<uint32_t> outlined = frame({true, -1, -1});
  const auto at = [&](int x, int y) { return outlined[static_cast<std::size_t>(y * canvasWidth + x)]; };
  EXPECT_EQ(at(0, 0), rgb(render::cursorLight));
  EXPECT_EQ(at(1, 0), rgb(render::cursorDark));
  EXPECT_EQ(at(0, 1), rgb(render::cursorDark));
  EXPECT_EQ(at(1, 1), rgb(render::cursorDark));
}

}  // namespace
}  // namespace render_test
