#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/embedded_files.h"
#include "platform/gfx/image_loader.h"
#include "game/board/geometry.h"
#include "render/assets.h"

namespace render_test {
namespace {

// Whether the cell pictures read at a glance, measured with the relative
// luminance and contrast ratio of WCAG 2 (sRGB channels linearised).
double relativeLuminance(gfx::Pixel p) {
  auto linear = [](uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(gfx::redOf(p)) + 0.7152 * linear(gfx::greenOf(p)) + 0.0722 * linear(gfx::blueOf(p));
}

double contrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

constexpr int raisedFrame = 0, uncoveredFrame = 7, firstCountFrame = 8;

// The middle of a cell, clear of its bevel and grid line.
double faceLuminance(const gfx::Image& sheet, int frame) {
  double sum = 0;
  int count = 0;
  for (int y = 2; y < game::cellPixels - 2; ++y)
    for (int x = 2; x < game::cellPixels - 2; ++x, ++count)
      sum += relativeLuminance(sheet.frame(frame)[y * game::cellPixels + x]);
  return sum / count;
}

// The drawn pixels of an overlay frame: where they are and their colours.
struct Ink {
  std::vector<bool> shape;
  std::set<gfx::Pixel> colours;
};

Ink inkOf(const gfx::Image& sheet, int frame) {
  Ink ink;
  for (int i = 0; i < game::cellPixels * game::cellPixels; ++i) {
    const gfx::Pixel p = sheet.frame(frame)[i];
    const bool drawn = gfx::alphaOf(p) != 0;
    ink.shape.push_back(drawn);
    if (drawn) ink.colours.insert(p & 0xFFFFFFu);
  }
  return ink;
}

gfx::Image loadSheet(const std::string& name) {
  static const bool registered = (registerEmbeddedFiles(), true);
  (void)registered;
  std::optional<gfx::Image> sheet = gfx::loadAnimImage(name, game::cellPixels, game::cellPixels, 0, render::tileFrames);
  return sheet ? std::move(*sheet) : gfx::Image();
}

struct SheetCase {
  const char* name;
  std::string path;
};

void PrintTo(const SheetCase& sheet, std::ostream* out) { *out << sheet.name; }

class SheetLegibilityTest : public ::testing::TestWithParam<SheetCase> {};

TEST(GreySheetLegibility, CoveredAndUncoveredCellsDifferClearly) {
  const gfx::Image sheet = loadSheet("tilesg.bmp");
  ASSERT_EQ(sheet.frames(), render::tileFrames);
  const double ratio = contrastRatio(faceLuminance(sheet, raisedFrame), faceLuminance(sheet, uncoveredFrame));
  RecordProperty("covered_uncovered_contrast", std::to_string(ratio));
  EXPECT_GE(ratio, 1.5);
}

TEST_P(SheetLegibilityTest, EveryCountIsOneColourThatStandsOutOnTheUncoveredFace) {
  const gfx::Image sheet = loadSheet(GetParam().path);
  ASSERT_EQ(sheet.frames(), render::tileFrames);
  const double face = faceLuminance(sheet, uncoveredFrame);
  for (int count = 1; count <= 8; ++count) {
    const Ink ink = inkOf(sheet, firstCountFrame + count - 1);
    ASSERT_EQ(ink.colours.size(), 1u) << "count " << count;
    EXPECT_GE(contrastRatio(relativeLuminance(*ink.colours.begin()), face), 3.0) << "count " << count;
  }
}

TEST_P(SheetLegibilityTest, NoTwoCountsShareAShapeOrAColour) {
  const gfx::Image sheet = loadSheet(GetParam().path);
  ASSERT_EQ(sheet.frames(), render::tileFrames);
  for (int a = 1; a <= 8; ++a)
    for (int b = a + 1; b <= 8; ++b) {
      const Ink inkA = inkOf(sheet, firstCountFrame + a - 1), inkB = inkOf(sheet, firstCountFrame + b - 1);
      EXPECT_NE(inkA.shape, inkB.shape) << a << " and " << b;
      EXPECT_NE(inkA.colours, inkB.colours) << a << " and " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetLegibilityTest,
                         ::testing::Values(SheetCase{"Grey", "tilesg.bmp"},
                                           SheetCase{"Colour", std::string(MOS_TEST_DATA_DIR) + "/../data/tiles.bmp"}),
                         [](const ::testing::TestParamInfo<SheetCase>& sheet) { return std::string(sheet.param.name); });

}  // namespace
}  // namespace render_test
