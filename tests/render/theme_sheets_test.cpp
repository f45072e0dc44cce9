#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "colour_vision.h"
#include "game/board/geometry.h"
#include "platform/gfx/embedded_files.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/image_loader.h"
#include "render/assets.h"
#include "render/theme.h"

namespace render_test {
namespace {

using colour_vision::allVisions;
using colour_vision::contrastRatio;
using colour_vision::difference;
using render::Rgb;
using render::Theme;
using render::ThemeId;

constexpr int side = game::cellPixels;
constexpr int coveredFrame = 0, uncoveredFrame = 7, firstCountFrame = 8;
constexpr int flagFrame = 2, questionFrame = 3, wrongFlagFrame = 4, mineFrame = 5;

Rgb rgbOf(gfx::Pixel p) {
  return {static_cast<int>(gfx::redOf(p)), static_cast<int>(gfx::greenOf(p)), static_cast<int>(gfx::blueOf(p))};
}

// The pictures a theme draws, as the game loads them: the embedded sheet,
// or for Classic the colour sheet shipped in data/ over the grey covered cells.
struct Sheets {
  gfx::Image cells, covered;
};

gfx::Image loadSheet(const std::string& name) {
  static const bool registered = (registerEmbeddedFiles(), true);
  (void)registered;
  std::optional<gfx::Image> sheet = gfx::loadAnimImage(name, side, side, 0, render::tileFrames);
  return sheet ? std::move(*sheet) : gfx::Image();
}

Sheets sheetsOf(const Theme& theme) {
  if (!theme.sheet) return {loadSheet(std::string(MOS_TEST_DATA_DIR) + "/../data/tiles.bmp"), loadSheet("tilesg.bmp")};
  gfx::Image cells = loadSheet(theme.sheet);
  gfx::Image covered = loadSheet(theme.sheet);
  return {std::move(cells), std::move(covered)};
}

// Clear of the bevel and the grid line, and of every glyph.
Rgb faceOf(const gfx::Image& sheet, int frame) { return rgbOf(sheet.frame(frame)[14 * side + 14]); }

// The one colour of a glyph, or none when it has several.
std::optional<Rgb> inkOf(const gfx::Image& sheet, int frame) {
  std::optional<Rgb> ink;
  for (int i = 0; i < side * side; ++i) {
    const gfx::Pixel p = sheet.frame(frame)[i];
    if (gfx::alphaOf(p) == 0) continue;
    if (ink && !(*ink == rgbOf(p))) return std::nullopt;
    ink = rgbOf(p);
  }
  return ink;
}

std::vector<bool> shapeOf(const gfx::Image& sheet, int frame) {
  std::vector<bool> shape;
  for (int i = 0; i < side * side; ++i) shape.push_back(gfx::alphaOf(sheet.frame(frame)[i]) != 0);
  return shape;
}

bool holds(const gfx::Image& sheet, int frame, Rgb colour) {
  for (int i = 0; i < side * side; ++i) {
    const gfx::Pixel p = sheet.frame(frame)[i];
    if (gfx::alphaOf(p) != 0 && rgbOf(p) == colour) return true;
  }
  return false;
}

// What the player reads on an opened cell showing `count` once the game is
// over: the face and the count's ink after the theme's tint.
struct Tinted {
  Rgb face, ink;
};

Tinted tintedCount(const gfx::Image& sheet, int count, const render::Tint& tint) {
  gfx::Graphics g(side, side);
  g.drawImage(sheet, 0, 0, uncoveredFrame);
  g.drawImage(sheet, 0, 0, firstCountFrame + count - 1);
  render::drawTint(g, tint);
  const std::vector<bool> shape = shapeOf(sheet, firstCountFrame + count - 1);
  int inked = 0;
  while (!shape[static_cast<std::size_t>(inked)]) ++inked;
  return {rgbOf(g.pixel(14, 14)), rgbOf(g.pixel(inked % side, inked / side))};
}

class ThemeSheetTest : public ::testing::TestWithParam<ThemeId> {
 protected:
  void SetUp() override {
    sheets = sheetsOf(theme());
    ASSERT_EQ(sheets.cells.frames(), render::tileFrames);
    ASSERT_EQ(sheets.covered.frames(), render::tileFrames);
  }
  const Theme& theme() const { return render::theme(GetParam()); }
  bool measuredOnly() const { return GetParam() == ThemeId::Classic; }

  Sheets sheets;
};

// The theme's colours are the ones its pictures were drawn in.
TEST_P(ThemeSheetTest, ThePicturesAreDrawnInTheThemesColours) {
  EXPECT_EQ(faceOf(sheets.covered, coveredFrame), theme().coveredFace);
  EXPECT_EQ(faceOf(sheets.cells, uncoveredFrame), theme().openedFace);
  for (int count = 1; count <= 8; ++count) {
    const std::optional<Rgb> ink = inkOf(sheets.cells, firstCountFrame + count - 1);
    ASSERT_TRUE(ink) << "count " << count << " is drawn in one colour";
    EXPECT_EQ(*ink, theme().counts[static_cast<std::size_t>(count - 1)]) << "count " << count;
  }
  EXPECT_TRUE(holds(sheets.cells, flagFrame, theme().flag));
  EXPECT_TRUE(holds(sheets.cells, questionFrame, theme().questionMark));
  EXPECT_TRUE(holds(sheets.cells, mineFrame, theme().mine));
  EXPECT_TRUE(holds(sheets.cells, 6, theme().explodedMine));
  EXPECT_TRUE(holds(sheets.cells, wrongFlagFrame, theme().wrongFlag));
}

// Every figure is also written out, so a change of colours shows its effect.
TEST_P(ThemeSheetTest, CountsStandOutOnTheOpenedFace) {
  const Rgb opened = theme().openedFace;
  const double faces = contrastRatio(theme().coveredFace, opened);
  RecordProperty("covered_opened", std::to_string(faces));
  std::printf("%s: covered / opened %.2f:1; counts on opened:", theme().key, faces);
  for (int count = 1; count <= 8; ++count) {
    const double ratio = contrastRatio(theme().counts[static_cast<std::size_t>(count - 1)], opened);
    std::printf(" %d %.2f", count, ratio);
    if (measuredOnly()) continue;
    const double wanted = GetParam() == ThemeId::HighContrast ? 7.0 : 3.0;
    EXPECT_GE(ratio, wanted) << "count " << count;
  }
  std::printf("\n");
  if (measuredOnly()) return;
  EXPECT_GE(faces, GetParam() == ThemeId::HighContrast ? 3.0 : 1.5);
}

// High contrast draws every count in one colour: only their shapes differ.
TEST_P(ThemeSheetTest, EveryPairOfCountsDiffersForEveryColourVision) {
  if (GetParam() == ThemeId::HighContrast) GTEST_SKIP() << "one colour for every count";
  for (const colour_vision::Vision vision : allVisions) {
    double least = 1e9;
    int leastA = 0, leastB = 0;
    for (int a = 1; a <= 8; ++a)
      for (int b = a + 1; b <= 8; ++b) {
        const double d = difference(theme().counts[static_cast<std::size_t>(a - 1)],
                                     theme().counts[static_cast<std::size_t>(b - 1)], vision);
        if (d < least) least = d, leastA = a, leastB = b;
      }
    std::printf("%s: %s least dE2000 %.2f (%d and %d)\n", theme().key, nameOf(vision), least, leastA, leastB);
    if (GetParam() == ThemeId::Dark) {
      EXPECT_GE(least, 10.0) << nameOf(vision) << ": " << leastA << " and " << leastB;
    }
  }
}

TEST_P(ThemeSheetTest, CountsStayReadableUnderTheGameOverTints) {
  for (const bool won : {true, false}) {
    const render::Tint tint = won ? theme().won : theme().lost;
    double least = 1e9;
    for (int count = 1; count <= 8; ++count) {
      const Tinted seen = tintedCount(sheets.cells, count, tint);
      least = std::min(least, contrastRatio(seen.ink, seen.face));
    }
    std::printf("%s: least count contrast once %s %.2f\n", theme().key, won ? "won" : "lost", least);
    if (!measuredOnly()) {
      EXPECT_GE(least, 3.0) << (won ? "won" : "lost");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeSheetTest,
                         ::testing::Values(ThemeId::Classic, ThemeId::Dark, ThemeId::HighContrast),
                         [](const ::testing::TestParamInfo<ThemeId>& themeInfo) {
                           switch (themeInfo.param) {
                             case ThemeId::Dark: return std::string("Dark");
                             case ThemeId::HighContrast: return std::string("HighContrast");
                             case ThemeId::Classic: break;
                           }
                           return std::string("Classic");
                         });

// Flags, question marks and mines share one ink in high contrast: their
// shapes must tell them apart.
TEST(HighContrastSheet, MarksDifferByShapeAlone) {
  const gfx::Image sheet = loadSheet(render::theme(ThemeId::HighContrast).sheet);
  ASSERT_EQ(sheet.frames(), render::tileFrames);
  const int marks[] = {flagFrame, questionFrame, mineFrame, wrongFlagFrame};
  for (int a : marks)
    for (int b : marks) {
      if (a >= b) continue;
      const std::vector<bool> shapeA = shapeOf(sheet, a), shapeB = shapeOf(sheet, b);
      int differing = 0;
      for (std::size_t i = 0; i < shapeA.size(); ++i) differing += shapeA[i] != shapeB[i];
      EXPECT_GE(differing, 16) << "frames " << a << " and " << b;
    }
}

// The formula checked against published pairs (Sharma, Wu and Dalal 2005, pairs 1, 7, 17 and 25).
TEST(Ciede2000, MatchesThePublishedTestData) {
  struct Pair {
    colour_vision::Lab p, q;
    double expected;
  };
  const Pair pairs[] = {
      {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
      {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
      {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
  };
  for (const Pair& pair : pairs) EXPECT_NEAR(colour_vision::ciede2000(pair.p, pair.q), pair.expected, 1e-4);
}

}  // namespace
}  // namespace render_test
