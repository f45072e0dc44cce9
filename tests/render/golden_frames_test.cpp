/*
 * Renders whole frames in several game states and compares their colour bytes pixel by pixel with
 * PNG pictures kept under the test data directory. Each test sets options, plays a game to a state
 * through the fixture helpers, advances the fake clock by a fixed amount, centres the view on the
 * board, renders and calls expectGolden. A parameterised subclass repeats an in-play board and a
 * lost board for the Dark and HighContrast themes, naming each picture after its theme.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "classic_play.h"
#include "platform/gfx/image_loader.h"
#include "render_fixture.h"
#include "support/png_writer.h"

namespace render_test {
namespace {

// Whole frames compared with pictures that were looked at once and kept.
// A missing picture is written and the test fails, so it can be looked at
// and committed; a mismatch leaves the actual frame and a difference picture
// in the working directory.
class GoldenFrameTest : public RenderTest {
 protected:
  void centreOn(int boardWidth, int boardHeight) {
    // The scroll is the board pixel shown at the canvas's top left, so half the board minus half
    // the canvas puts the board's centre at the canvas centre.
    view = {boardWidth / 2.0 - canvasWidth / 2.0, boardHeight / 2.0 - canvasHeight / 2.0};
  }

  void expectGolden(const std::string& name) {
    const std::string golden = std::string(MOS_TEST_DATA_DIR) + "/render/golden/" + name + ".png";
    if (!std::filesystem::exists(golden)) {
      std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
      testsupport::writePng(golden, *canvas);
      // FAIL returns from this method, so a newly written picture is never compared with itself.
      FAIL() << "no golden frame yet; wrote " << golden << ": look at it and commit it";
    }
    std::ifstream in(golden, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<gfx::Image> expected = gfx::decodePng(bytes);
    ASSERT_TRUE(expected) << golden;
    // Size mismatches stop the test here, before the loop indexes the expected image with canvas
    // coordinates.
    ASSERT_EQ(expected->width(), canvasWidth);
    ASSERT_EQ(expected->height(), canvasHeight);
    std::vector<gfx::Pixel> diff(static_cast<std::size_t>(canvasWidth) * canvasHeight);
    int different = 0;
    for (int y = 0; y < canvasHeight; ++y) {
      for (int x = 0; x < canvasWidth; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * canvasWidth + x;
        // The top byte is masked off on both sides, so only colour is compared.
        const gfx::Pixel got = canvas->pixel(x, y) & 0xFFFFFFu, want = expected->frame(0)[i] & 0xFFFFFFu;
        const bool same = got == want;
        different += !same;
        // Matching pixels appear in the diff at a quarter brightness, with each channel shifted
        // right by two and masked to six bits so that no bit crosses into the next channel
        // (0xFFFFFF becomes 0x3F3F3F). Differing pixels are filled with 0xFFFF0000 so they stand
        // out.
        diff[i] = same ? 0xFF000000u | ((got >> 2) & 0x3F3F3Fu) : 0xFFFF0000u;
      }
    }
    if (different == 0) return;
    // Both names are relative, so the files land in the current directory that the failure message
    // prints.
    testsupport::writePng(name + ".actual.png", *canvas);
    testsupport::writePng(name + ".diff.png", diff.data(), canvasWidth, canvasHeight);
    FAIL() << different << " pixels differ from " << golden << "; see " << name << ".actual.png and "
           << name << ".diff.png in " << std::filesystem::current_path();
  }
};

TEST_F(GoldenFrameTest, NewInfiniteGame) {
  newInfinite(10);
  centreOn(80, 80);
  renderFrame(*game);
  expectGolden("infinite_new");
}

TEST_F(GoldenFrameTest, ClassicGameWon) {
  options.variableClassicBackground = 1;
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  // A fixed clock step keeps the time recorded for the win, and so the HUD, the same on every run.
  fakeNow += 42195;
  playToWin(*game);
  ASSERT_EQ(game->win, 1);
  centreOn(144, 144);
  renderFrame(*game);
  expectGolden("classic_won");
}

TEST_F(GoldenFrameTest, ClassicGameLost) {
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  int mx = 0, my = 0;
  ASSERT_TRUE(findMine(*game, mx, my));
  // A correct flag on a mine plus, below, a flag on a safe covered cell in the bottom row, so the
  // lost frame shows both a right and a wrong flag.
  game->mark(boardPixel(mx), boardPixel(my));
  for (int cx = 0; cx < 9; ++cx)
    if (!cellAt(*game, cx, 8).mine && !cellAt(*game, cx, 8).uncovered) {
      game->mark(boardPixel(cx), boardPixel(8));
      break;
    }
  fakeNow += 17000;
  stepOnAMine(*game);
  ASSERT_EQ(game->gameover, 1);
  centreOn(144, 144);
  renderFrame(*game);
  expectGolden("classic_lost");
}

TEST_F(GoldenFrameTest, GreyModeGameInProgress) {
  options.reducedColors = 1;
  newClassic(16, 16, 40);
  game->reveal(boardPixel(8), boardPixel(8));
  int mx = 0, my = 0;
  ASSERT_TRUE(findMine(*game, mx, my));
  game->mark(boardPixel(mx), boardPixel(my));
  fakeNow += 9000;
  centreOn(256, 256);
  // Screen position is board pixel minus scroll, so lowering scrollY by 40 draws the board 40
  // pixels further down.
  view.scrollY -= 40;
  renderFrame(*game);
  expectGolden("grey_classic");
}

// The other themes, each on a board in play (a flag, a question mark, counts)
// and on a lost one (mines, a wrong flag, the burst, the tint).
class ThemedGoldenFrameTest : public GoldenFrameTest, public ::testing::WithParamInterface<render::ThemeId> {
 protected:
  std::string named(const std::string& what) const {
    // Only Dark and HighContrast are instantiated, so any other theme takes the contrast prefix.
    return (GetParam() == render::ThemeId::Dark ? "dark_" : "contrast_") + what;
  }
  void playSome() {
    renderer->setTheme(GetParam());
    newClassic(16, 16, 40);
    game->reveal(boardPixel(8), boardPixel(8));
    int mx = 0, my = 0;
    ASSERT_TRUE(findMine(*game, mx, my));
    game->mark(boardPixel(mx), boardPixel(my));
    for (int cx = 0; cx < 16; ++cx)
      if (!cellAt(*game, cx, 15).uncovered) {
        // Marking the same covered cell twice leaves the question mark that the class comment
        // lists.
        game->mark(boardPixel(cx), boardPixel(15));
        game->mark(boardPixel(cx), boardPixel(15));
        break;
      }
    fakeNow += 9000;
    centreOn(256, 256);
  }
};

TEST_P(ThemedGoldenFrameTest, GameInProgress) {
  playSome();
  renderFrame(*game);
  expectGolden(named("classic"));
}

TEST_P(ThemedGoldenFrameTest, GameLost) {
  playSome();
  for (int cx = 0; cx < 16; ++cx)
    if (!cellAt(*game, cx, 0).mine && !cellAt(*game, cx, 0).uncovered) {
      game->mark(boardPixel(cx), boardPixel(0));
      break;
    }
  stepOnAMine(*game);
  ASSERT_EQ(game->gameover, 1);
  renderFrame(*game);
  expectGolden(named("lost"));
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemedGoldenFrameTest,
                         ::testing::Values(render::ThemeId::Dark, render::ThemeId::HighContrast),
                         [](const ::testing::TestParamInfo<render::ThemeId>& themeInfo) {
                           // These suffixes name the instantiated tests, for example
                           // ...GameLost/Dark.
                           return std::string(themeInfo.param == render::ThemeId::Dark ? "Dark" : "HighContrast");
                         });

}  // namespace
}  // namespace render_test
