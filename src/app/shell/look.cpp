#include "app/shell/look.h"

#include <algorithm>

namespace app {

int fittingZoom(int wanted, int screenLimit) {
  return std::clamp(wanted, 1, std::clamp(screenLimit, 1, largestZoom));
}

Look::Look(gui::Gui& gui, PlayerChoices& choices, render::Renderer& renderer, const Menus& menus)
    : gui_(gui), choices_(choices), renderer_(renderer), menus_(menus) {}

void Look::showTheme(render::ThemeId id) {
  renderer_.setTheme(id);
  gui_.useDarkPalette(id == render::ThemeId::Dark);
  if (const gui::GadgetId item = menus_.item(themeTag(id))) gui_.setMenuItemChecked(item, true);
}

void Look::changeTheme(render::ThemeId id) {
  showTheme(id);
  choices_.set(choice::theme, render::theme(id).key);
}

void Look::showZoom(gui::GadgetId canvas, int wanted) {
  zoom_ = fittingZoom(wanted, gui_.largestCanvasScale(canvas));
  gui_.setCanvasScale(canvas, zoom_);
}

void Look::changeZoom(gui::GadgetId canvas, int wanted) {
  showZoom(canvas, wanted);
  choices_.set(choice::zoom, zoom_);
}

}  // namespace app
