#include "render/hud.h"

#include <algorithm>
#include <cstdint>

#include "render/hud_picture.h"
#include "render/time_format.h"

namespace render {

namespace {

constexpr int digitSlot = 24;

std::string lastFourDigits(int64_t value) {
  const std::string padded = "0000" + std::to_string(value);
  return padded.substr(padded.size() - 4);
}

void drawLabel(const DrawContext& dc, const std::string& label, int x, int y, int align) {
  const gfx::Font* hudFont = dc.assets.hudFont.get();
  if (label.empty() || !hudFont) return;
  gfx::Graphics& g = dc.g;
  int r = 0, gr = 0, b = 0;
  g.getColor(r, gr, b);
  g.setFont(hudFont);
  const int off = hudFont->textWidth(label) * align / digitSlot;
  // A dark ring, the shade of the figures' outline, keeps the label readable
  // on light cells and busy textures alike.
  setColour(g, dc.hudOutline());
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0) g.drawText(label, x - off + dx, y - hudLabelRise + dy);
  g.setColor(r, gr, b);
  g.drawText(label, x - off, y - hudLabelRise);
}

int64_t elapsedSeconds(const game::minesweeperindex& game) {
  if (game.gameover == 1) return (game.endtime - game.starttime) / 1000;
  if (game.go == 1) return (game.millisecs() - game.starttime) / 1000;
  return 0;
}

void drawClassicHud(DrawContext& dc, const game::minesweeperindex& game, int W, int H) {
  if (dc.options.hideTimerHud == 0 || game.gameover != 0) {
    const std::string label = game.gameover != 0 && game.win != 0
                                  ? "TIME: " + formatTime(static_cast<int32_t>(game.endtime - game.starttime))
                                  : "TIMER";
    drawHudNumber(dc, lastFourDigits(elapsedSeconds(game)), W - hudMargin, H - hudDigitsRise, label, digitSlot);
  }
  const int64_t remaining = int64_t{game.totalmines} - game.minesplaced;
  drawHudNumber(dc, lastFourDigits(remaining), hudMargin, H - hudDigitsRise, "MINES", 0);
}

void drawInfiniteHud(DrawContext& dc, const game::minesweeperindex& game, int W, int H) {
  drawHudNumber(dc, std::to_string(game.scoredisplay), W - hudMargin, H - hudDigitsRise, "SCORE", digitSlot);
  drawHudNumber(dc, std::to_string(game.uncoveredlevel), hudMargin, H - hudDigitsRise, "LEVEL", 0);
}

// About a fiftieth of the gap per frame plus one point, never past the score.
void countScoreUp(game::minesweeperindex& game) {
  if (game.scoredisplay >= game.score) return;
  const int64_t gap = int64_t{game.score} - game.scoredisplay;
  game.scoredisplay = static_cast<int32_t>(game.scoredisplay + gap / 50 + 1);
}

void drawHudNumberDirect(const DrawContext& dc, const std::string& digits, int x, int y, const std::string& label,
                         int align) {
  drawLabel(dc, label, x, y, align);
  const int start = x - static_cast<int>(digits.size()) * align;
  gfx::Graphics& g = dc.g;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const char ch = digits[i];
    if (ch >= '0' && ch <= '9') g.drawImage(dc.assets.hudDigits, start + digitSlot * static_cast<int>(i), y, ch - '0');
  }
}

}  // namespace

void drawHudNumber(DrawContext& dc, const std::string& digits, int x, int y, const std::string& label, int align) {
  dc.hud.drawBlock(dc.g, dc.assets.hudFont.get(), digits, label, align, x, y,
                   [&](int ax, int ay) { drawHudNumberDirect(dc, digits, ax, ay, label, align); });
}

void drawinterface(DrawContext& dc, game::minesweeperindex& game) {
  gfx::Graphics& g = dc.g;
  g.setBlend(gfx::Blend::Mask);
  setColour(g, dc.hudText());
  const int W = g.width(), H = g.height();
  if (game.classic())
    drawClassicHud(dc, game, W, H);
  else
    drawInfiniteHud(dc, game, W, H);
  countScoreUp(game);
}

int hudStillFor(const game::minesweeperindex& game, const settings::Options& options, const HudDrawn& drawn,
                uint32_t now) {
  if (drawn.scoreShown != game.score) return 0;
  const bool timerCounts = game.classic() && game.go == 1 && game.gameover == 0 && options.hideTimerHud == 0;
  if (!timerCounts) return -1;
  // Unsigned differences: the clock may wrap.
  const uint32_t shownSecond = (drawn.clock - game.starttime) / 1000;
  const uint32_t nextSecond = game.starttime + (shownSecond + 1) * 1000;
  return std::max(0, static_cast<int32_t>(nextSecond - now));
}

}  // namespace render
