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

// The pixels a label drawn by drawLabel covers, its outline included.
gfx::Rect labelInk(const DrawContext& dc, const std::string& label, int x, int y, int align) {
  const gfx::Font* hudFont = dc.assets.hudFont.get();
  if (!hudFont) return {};
  int left = x, top = y, right = x, bottom = y;
  int pen = x - hudFont->textWidth(label) * align / digitSlot;
  for (const char c : label) {
    const gfx::Glyph* glyph = hudFont->glyph(c);
    if (!glyph) continue;
    if (!glyph->image.empty()) {
      left = std::min(left, pen + glyph->offsetX - 1);
      top = std::min(top, y - hudLabelRise + glyph->offsetY - 1);
      right = std::max(right, pen + glyph->offsetX + glyph->image.width() + 1);
      bottom = std::max(bottom, y - hudLabelRise + glyph->offsetY + glyph->image.height() + 1);
    }
    pen += glyph->advance;
  }
  return {left, top, right - left, bottom - top};
}

// The columns of the board a label covers: how far a label that sticks out
// of the board on its right must move to clear it; 0 when it is clear.
int overlapOf(const gfx::Rect& ink, const gfx::Rect& board) {
  const gfx::Rect common = gfx::intersect(ink, board);
  return common.w > 0 && common.h > 0 ? common.w : 0;
}

// The time of a won game is a label wider than its digits; where it would lie
// over the board's cells (an intermediate board's lower right at 1x), "TIME:"
// goes a line higher and the time alone stays over the digits, moved right
// into the margin where that clears the board (an hour's time).
void drawWonTime(DrawContext& dc, const game::minesweeperindex& game, int W, int H, std::optional<gfx::Rect> board) {
  const std::string time = formatTime(static_cast<int32_t>(game.endtime - game.starttime));
  const std::string digits = lastFourDigits(elapsedSeconds(game));
  const int x = W - hudMargin, y = H - hudDigitsRise;
  const std::string label = "TIME: " + time;
  if (!board || overlapOf(labelInk(dc, label, x, y, digitSlot), *board) == 0) {
    drawHudNumber(dc, digits, x, y, label, digitSlot);
    return;
  }
  // Only a move that clears the board is made: under copies that wrap around
  // there is nowhere to go.
  const int over = overlapOf(labelInk(dc, time, x, y, digitSlot), *board);
  const int shift = over <= hudMargin - 2 ? over : 0;
  drawHudNumber(dc, "", x + shift, y, time, digitSlot);
  drawHudNumber(dc, digits, x, y, "", digitSlot);
  drawHudNumber(dc, "", x + shift, y - hudLabelRise, "TIME:", digitSlot);
}

void drawClassicHud(DrawContext& dc, const game::minesweeperindex& game, int W, int H,
                    std::optional<gfx::Rect> board) {
  if (game.gameover != 0 && game.win != 0)
    drawWonTime(dc, game, W, H, board);
  else if (dc.options.hideTimerHud == 0 || game.gameover != 0)
    drawHudNumber(dc, lastFourDigits(elapsedSeconds(game)), W - hudMargin, H - hudDigitsRise, "TIMER", digitSlot);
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

void drawinterface(DrawContext& dc, game::minesweeperindex& game, std::optional<gfx::Rect> board) {
  gfx::Graphics& g = dc.g;
  g.setBlend(gfx::Blend::Mask);
  setColour(g, dc.hudText());
  const int W = g.width(), H = g.height();
  if (game.classic())
    drawClassicHud(dc, game, W, H, board);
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
