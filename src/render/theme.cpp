#include "render/theme.h"

namespace render {

namespace {

// Classic is the original look: the colour sheet's pictures over the density
// textures, a light cyan HUD, green or red multiplied over a finished game.
// Its face and ink colours are the colour sheet's, for the tests to compare.
const Theme classicTheme{
    ThemeId::Classic,
    "classic",
    nullptr,
    true,
    {191, 191, 191},
    {214, 208, 192},
    {{{0, 0, 255}, {0, 128, 0}, {230, 0, 0}, {136, 0, 170}, {128, 0, 0}, {0, 128, 128}, {40, 40, 40},
      {112, 112, 112}}},
    {235, 30, 30},
    {40, 110, 255},
    {45, 45, 55},
    {205, 20, 10},
    {230, 0, 0},
    {gfx::Blend::Shade, {128, 255, 128}},
    {gfx::Blend::Shade, {255, 128, 128}},
    {128, 255, 255},
    {16, 31, 31},
    {255, 255, 255},
};

// Okabe and Ito's colours on dark faces: every pair of counts stays apart
// under every common colour-vision deficiency. A finished game adds a little
// green or red light: multiplying a dark board would sink the blue 6 below 3:1.
const Theme darkTheme{
    ThemeId::Dark,
    "dark",
    "tiles-dark.bmp",
    false,
    {72, 72, 80},
    {24, 24, 24},
    {{{86, 180, 233}, {0, 158, 115}, {213, 94, 0}, {204, 121, 167}, {240, 228, 66}, {0, 114, 178},
      {230, 159, 0}, {255, 255, 255}}},
    {213, 94, 0},
    {86, 180, 233},
    {110, 110, 120},
    {213, 94, 0},
    {213, 94, 0},
    {gfx::Blend::Light, {0, 40, 16}},
    {gfx::Blend::Light, {40, 0, 0}},
    {220, 220, 220},
    {16, 16, 16},
    {176, 176, 176},
};

// One yellow for every count on near-black, light covered cells, and marks
// in one ink, told apart by their shapes.
const Theme highContrastTheme{
    ThemeId::HighContrast,
    "high-contrast",
    "tiles-contrast.bmp",
    false,
    {200, 200, 200},
    {16, 16, 16},
    {{{255, 255, 0}, {255, 255, 0}, {255, 255, 0}, {255, 255, 0}, {255, 255, 0}, {255, 255, 0}, {255, 255, 0},
      {255, 255, 0}}},
    {12, 12, 12},
    {12, 12, 12},
    {12, 12, 12},
    {255, 255, 0},
    {12, 12, 12},
    {gfx::Blend::Shade, {128, 255, 128}},
    {gfx::Blend::Shade, {255, 128, 128}},
    {255, 255, 0},
    {32, 32, 0},
    {255, 255, 0},
};

}  // namespace

const Theme& theme(ThemeId id) {
  switch (id) {
    case ThemeId::Dark: return darkTheme;
    case ThemeId::HighContrast: return highContrastTheme;
    case ThemeId::Classic: break;
  }
  return classicTheme;
}

std::optional<ThemeId> themeNamed(const std::string& key) {
  for (ThemeId id : allThemes)
    if (key == theme(id).key) return id;
  return std::nullopt;
}

// A won game lights the board up, a lost one greys it down.
Tint greyTint(bool won) {
  return won ? Tint{gfx::Blend::Light, {64, 64, 64}} : Tint{gfx::Blend::Shade, {192, 192, 192}};
}

void drawTint(gfx::Graphics& g, const Tint& tint) {
  g.setBlend(tint.blend);
  setColour(g, tint.colour);
  g.drawRect(0, 0, g.width(), g.height());
}

}  // namespace render
