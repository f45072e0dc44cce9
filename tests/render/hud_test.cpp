#include <utility>

#include "classic_play.h"
#include "render/hud.h"
#include "render_fixture.h"

namespace render_test {
namespace {

struct Block {
  std::string digits, label;
};

class HudTest : public RenderTest {
 protected:
  // The HUD composed by hand: labels (in a dark outline) 22 pixels over the
  // digits, the left block starting at 24, the right one ending at W - 24.
  std::vector<uint32_t> expectedHud(const Block* left, const Block* right, bool grey) {
    gfx::Graphics g(canvasWidth, canvasHeight);
    const int tint[3] = {grey ? 255 : 128, 255, 255};
    auto block = [&](const Block& b, int x, bool endsAtX) {
      const int y = canvasHeight - 48;
      const int labelX = endsAtX ? x - assets().hudFont->textWidth(b.label) : x;
      g.setFont(assets().hudFont.get());
      g.setColor(tint[0] / 8, tint[1] / 8, tint[2] / 8);
      for (const auto& [dx, dy] : {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}})
        g.drawText(b.label, labelX + dx, y - 22 + dy);
      g.setColor(tint[0], tint[1], tint[2]);
      g.drawText(b.label, labelX, y - 22);
      const int start = endsAtX ? x - 24 * static_cast<int>(b.digits.size()) : x;
      for (std::size_t i = 0; i < b.digits.size(); ++i)
        if (b.digits[i] >= '0' && b.digits[i] <= '9')
          g.drawImage(assets().hudDigits, start + 24 * static_cast<int>(i), y, b.digits[i] - '0');
    };
    if (left) block(*left, 24, false);
    if (right) block(*right, canvasWidth - 24, true);
    return rgbRegion(g, 0, 0, canvasWidth, canvasHeight);
  }

  std::vector<uint32_t> drawnHud() {
    canvas->cls();
    render::drawinterface(context(), *game);
    return rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight);
  }

  void expectHud(const Block* left, const Block* right, bool grey = false) {
    EXPECT_EQ(drawnHud(), expectedHud(left, right, grey));
  }
};

TEST_F(HudTest, ClassicBeforeTheFirstClick) {
  newClassic(9, 9, 10);
  const Block mines{"0010", "MINES"}, timer{"0000", "TIMER"};
  expectHud(&mines, &timer);
}

TEST_F(HudTest, RunningTimerShowsTheLastFourDigitsOfWholeSeconds) {
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  ASSERT_EQ(game->go, 1);
  ASSERT_EQ(game->gameover, 0);
  const Block mines{"0010", "MINES"};
  fakeNow = startClock + 75900;
  const Block at75{"0075", "TIMER"};
  expectHud(&mines, &at75);
  fakeNow = startClock + 12345000;
  const Block at12345{"2345", "TIMER"};
  expectHud(&mines, &at12345);
}

TEST_F(HudTest, WonGameShowsTheExactTimeAsLabel) {
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  fakeNow = startClock + 75432;
  playToWin(*game);
  ASSERT_EQ(game->win, 1);
  fakeNow = startClock + 500000;
  const Block mines{"0000", "MINES"}, time{"0075", "TIME: 1:15.432"};
  ASSERT_EQ(game->totalmines - game->minesplaced, 0);
  expectHud(&mines, &time);
}

TEST_F(HudTest, LostGameKeepsTheTimerLabelWithFrozenSeconds) {
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  fakeNow = startClock + 5500;
  stepOnAMine(*game);
  ASSERT_EQ(game->gameover, 1);
  ASSERT_EQ(game->win, 0);
  fakeNow = startClock + 99000;
  const Block mines{"0010", "MINES"}, timer{"0005", "TIMER"};
  expectHud(&mines, &timer);
}

TEST_F(HudTest, HiddenTimerAppearsOnlyOnceTheGameIsOver) {
  options.hideTimerHud = 1;
  newClassic(9, 9, 10);
  game->reveal(boardPixel(4), boardPixel(4));
  fakeNow = startClock + 3000;
  const Block mines{"0010", "MINES"};
  expectHud(&mines, nullptr);
  stepOnAMine(*game);
  const Block timer{"0003", "TIMER"};
  expectHud(&mines, &timer);
}

TEST_F(HudTest, MoreFlagsThanMinesLeaveTheMinusSlotEmpty) {
  newClassic(9, 9, 10);
  game->minesplaced = 12;
  const Block mines{"00-2", "MINES"}, timer{"0000", "TIMER"};
  expectHud(&mines, &timer);
}

TEST_F(HudTest, InfiniteGameShowsScoreAndLevelUnpadded) {
  newInfinite(10);
  ASSERT_EQ(game->uncoveredlevel, 10);
  game->score = game->scoredisplay = 1234;
  const Block level{"10", "LEVEL"}, score{"1234", "SCORE"};
  expectHud(&level, &score);
}

TEST_F(HudTest, GreyModeDrawsTheHudWhite) {
  options.reducedColors = 1;
  newInfinite(15);
  game->score = game->scoredisplay = 7;
  const Block level{"15", "LEVEL"}, score{"7", "SCORE"};
  expectHud(&level, &score, true);
}

TEST_F(HudTest, ShownScoreCountsUpAndStopsAtTheScore) {
  newInfinite(10);
  game->score = 1000;
  game->scoredisplay = 0;
  std::vector<int> shown;
  for (int frame = 0; frame < 400 && game->scoredisplay < game->score; ++frame) {
    render::drawinterface(context(), *game);
    shown.push_back(game->scoredisplay);
  }
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], 21);
  EXPECT_EQ(shown[1], 41);
  EXPECT_EQ(shown[2], 61);
  EXPECT_EQ(shown.back(), 1000);
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_GT(shown[i], shown[i - 1]);
    EXPECT_LE(shown[i] - shown[i - 1], shown[i - 1] - (i >= 2 ? shown[i - 2] : 0));
  }
  render::drawinterface(context(), *game);
  EXPECT_EQ(game->scoredisplay, 1000);
}

}  // namespace
}  // namespace render_test
