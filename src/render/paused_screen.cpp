#include "render/paused_screen.h"

#include <string>

namespace render {
namespace {

constexpr const char* pausedTitle = "PAUSED";
constexpr const char* pausedHint = "Press P to resume";
constexpr int lineGap = 28;

void drawCentredLine(gfx::Graphics& g, const std::string& text, int y) {
  g.drawText(text, (g.width() - g.textWidth(text)) / 2, y);
}

}  // namespace

void drawPausedScreen(const DrawContext& dc) {
  gfx::Graphics& g = dc.g;
  g.cls();
  // Light on black is the colour itself.
  g.setBlend(gfx::Blend::Light);
  g.setColor(28, 34, 48);
  g.drawRect(0, 0, g.width(), g.height());
  const gfx::Font* font = dc.assets.hudFont.get();
  if (!font) return;
  g.setFont(font);
  g.setBlend(gfx::Blend::Mask);
  const int middle = g.height() / 2 - lineGap;
  g.setColor(255, 255, 255);
  drawCentredLine(g, pausedTitle, middle - lineGap / 2);
  g.setColor(160, 176, 200);
  drawCentredLine(g, pausedHint, middle + lineGap / 2);
}

}  // namespace render
