#pragma once
// The look of the window: the theme and the zoom, and whether the colour
// tiles could be loaded. Both are kept choices; the theme's
// menu item carries a check mark once the menus exist.
#include "app/choices/player_choices.h"
#include "app/shell/menus.h"
#include "app/shell/theme_choice.h"
#include "platform/gui/gui.h"
#include "render/renderer.h"

namespace app {

inline constexpr int largestZoom = 4;

// The wanted zoom within 1 .. largestZoom and what the screen holds.
int fittingZoom(int wanted, int screenLimit);

class Look {
 public:
  Look(gui::Gui& gui, PlayerChoices& choices, render::Renderer& renderer, const Menus& menus);

  render::ThemeId theme() const { return renderer_.themeId(); }
  // The window's palette follows the theme; the board's pictures in view are
  // redrawn with the next frame, the others when they come into view.
  void showTheme(render::ThemeId id);
  void changeTheme(render::ThemeId id);
  int zoom() const { return zoom_; }
  void showZoom(gui::GadgetId canvas, int wanted);
  void changeZoom(gui::GadgetId canvas, int wanted);
  bool tilesMissing() const { return tilesMissing_; }
  void setTilesMissing(bool missing) { tilesMissing_ = missing; }

 private:
  gui::Gui& gui_;
  PlayerChoices& choices_;
  render::Renderer& renderer_;
  const Menus& menus_;
  int zoom_ = 1;
  bool tilesMissing_ = false;
};

}  // namespace app
