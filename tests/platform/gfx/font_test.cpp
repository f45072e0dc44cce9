/*
 * Tests Font loading, metrics, glyph images and text drawing through Graphics, using a DejaVu font
 * on disk. The fixture skips every test when that file is absent. Glyphs are read back as images
 * whose colour is white and whose alpha is coverage. Drawn text is checked to stay inside its box
 * and to sit on the baseline.
 */
#include "platform/gfx/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/gfx/embedded_files.h"
#include "platform/gfx/graphics.h"
#include "support/png_writer.h"

namespace gfx {
namespace {

const char* const fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp skips the test body as well.
    if (!std::filesystem::exists(fontPath)) GTEST_SKIP() << "no DejaVu font on this machine";
    font = Font::load(fontPath, 16);
    ASSERT_NE(font, nullptr);
  }
  std::unique_ptr<Font> font;
};

TEST_F(FontTest, MetricsAreSensible) {
  EXPECT_GE(font->height(), 16);
  EXPECT_LE(font->height(), 24);
  EXPECT_GT(font->ascender(), 10);
  EXPECT_LT(font->ascender(), font->height());
  const int width = font->textWidth("SCORE");
  EXPECT_GT(width, 40);
  EXPECT_LT(width, 100);
  int sum = 0;
  // textWidth must equal the plain sum of the glyph advances.
  for (char c : std::string("SCORE")) sum += font->glyph(c)->advance;
  EXPECT_EQ(width, sum);
  EXPECT_EQ(font->textWidth(""), 0);
  // Characters without a glyph, such as newline and byte 200, return null and add nothing to
  // textWidth.
  EXPECT_EQ(font->glyph('\n'), nullptr);
  EXPECT_EQ(font->glyph(static_cast<char>(200)), nullptr);
  EXPECT_EQ(font->textWidth("A\nB"), font->textWidth("AB"));
}

TEST_F(FontTest, GlyphsAreWhiteCoverageWithTransparentPadding) {
  const Glyph* m = font->glyph('M');
  ASSERT_FALSE(m->image.empty());
  const Image& image = m->image;
  bool solid = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const Pixel p = image.frame(0)[y * image.width() + x];
      EXPECT_EQ(p & 0xFFFFFF, 0xFFFFFFu);
      // The outer ring of the glyph image must be fully transparent, and at least one pixel must
      // be fully covered.
      const bool border = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
      if (border) {
        EXPECT_EQ(alphaOf(p), 0u);
      }
      solid = solid || alphaOf(p) == 255;
    }
  EXPECT_TRUE(solid);
  EXPECT_TRUE(font->glyph(' ')->image.empty());
  EXPECT_GT(font->glyph(' ')->advance, 0);
}

TEST_F(FontTest, TextSitsInItsBoxOnTheBaseline) {
  Graphics g(120, 50);
  g.setFont(font.get());
  g.setColor(255, 0, 0);
  const int x = 20, y = 10;
  g.drawText("SCORE", x, y);
  int lit = 0, lowest = -1;
  for (int py = 0; py < g.height(); ++py)
    for (int px = 0; px < g.width(); ++px) {
      const Pixel p = g.pixel(px, py);
      // Anything other than opaque black was drawn. Text may begin up to 2 pixels left of x, which
      // the bound allows.
      if (p == opaqueBlack) continue;
      ++lit;
      lowest = std::max(lowest, py);
      EXPECT_EQ(p, 0xFFFF0000u) << "mask blend draws the colour only";
      EXPECT_GE(px, x - 2);
      EXPECT_LT(px, x + g.textWidth("SCORE") + 2);
      EXPECT_GE(py, y);
      EXPECT_LT(py, y + font->height());
    }
  EXPECT_GT(lit, 60);
  // Capitals stand on the baseline, y + ascender.
  EXPECT_LE(lowest, y + font->ascender());
  // The lowest lit row must lie at most 2 rows above y + ascender.
  EXPECT_GE(lowest, y + font->ascender() - 2);
  // The PNG is written under the same condition that fails the count check above.
  if (lit <= 60) testsupport::writePng("font_actual.png", g);
}

TEST_F(FontTest, AlphaBlendUsesTheCoverage) {
  Graphics g(40, 30);
  g.setFont(font.get());
  // With Alpha blend and the default white colour, the edges of "O" get partial red values, unlike
  // the full-colour pixels that Mask drew above.
  g.setBlend(Blend::Alpha);
  g.drawText("O", 5, 5);
  bool partial = false;
  for (Pixel p : g.backBuffer()) partial = partial || (redOf(p) > 0 && redOf(p) < 255);
  EXPECT_TRUE(partial);
}

TEST(Font, LoadFailures) {
  EXPECT_EQ(Font::load("/no/such/font.ttf", 16), nullptr);
  // These bytes are registered as an embedded file under the name then passed to load, and load
  // must still return null.
  static const unsigned char garbage[] = {0, 1, 0, 0, 9, 9, 9, 9, 9, 9, 9, 9};
  registerEmbeddedFile("test-garbage.ttf", garbage, sizeof garbage);
  EXPECT_EQ(Font::load("test-garbage.ttf", 16), nullptr);
  // A real font at size 0 is refused as well.
  EXPECT_EQ(Font::load(fontPath, 0), nullptr);
  Graphics g(4, 4);
  // Without setFont, drawText is only called, not checked, and textWidth returns 0.
  g.drawText("no font", 0, 0);
  EXPECT_EQ(g.textWidth("no font"), 0);
}

}  // namespace
}  // namespace gfx
