#pragma once
// The colours a frame is drawn in. A theme names the cell sheet its pictures
// come from and supplies every colour drawn besides them; the original grey
// mode ("Reduced colors") keeps its own pictures and colours whatever the theme.
#include <array>
#include <optional>
#include <string>

#include "platform/gfx/blend.h"
#include "platform/gfx/graphics.h"

namespace render {

enum class ThemeId { Classic, Dark, HighContrast };
inline constexpr std::array<ThemeId, 3> allThemes{ThemeId::Classic, ThemeId::Dark, ThemeId::HighContrast};

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// What a finished game lays over the board: the colour in that blend mode.
struct Tint {
  gfx::Blend blend = gfx::Blend::Shade;
  Rgb colour;
};

struct Theme {
  ThemeId id;
  const char* key;            // how the player's settings name it
  const char* sheet;          // embedded cell sheet; null: the colour sheet, data/tiles.bmp
  bool coveredShowsGround;    // covered cells darken the density ground instead of hiding it
  Rgb coveredFace, openedFace;
  std::array<Rgb, 8> counts;  // ink of counts 1 to 8
  Rgb flag, questionMark, mine, explodedMine, wrongFlag;
  Tint won, lost;
  Rgb hudText, hudOutline;
  Rgb frame;                  // the fading border around a classic board
};

const Theme& theme(ThemeId id);
// The theme a settings value names; none for anything else.
std::optional<ThemeId> themeNamed(const std::string& key);

// The original grey mode's colours, which no theme changes.
inline constexpr Rgb greyHudText{255, 255, 255};
inline constexpr Rgb greyHudOutline{31, 31, 31};
Tint greyTint(bool won);

inline void setColour(gfx::Graphics& g, Rgb colour) { g.setColor(colour.r, colour.g, colour.b); }
// Lays the tint over the whole of the target.
void drawTint(gfx::Graphics& g, const Tint& tint);

}  // namespace render
