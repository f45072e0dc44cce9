#include "app/shell/look.h"

#include <algorithm>

namespace app {

int fittingZoom(int wanted, int screenLimit) {
  return std::clamp(wanted, 1, std::clamp(screenLimit, 1, largestZoom));
}

Look::Look(gui::Gui& gui, render::Renderer& renderer, const Menus& menus)
    : gui_(gui), renderer_(renderer), menus_(menus) {}

void Look::showTheme(render::ThemeId id) {
  renderer_.setTheme(id);
  gui_.useDarkPalette(id == render::ThemeId::Dark);
  if (const gui::GadgetId item = menus_.item(themeTag(id))) gui_.setMenuItemChecked(item, true);
}

void Look::changeTheme(render::ThemeId id) {
  showTheme(id);
  gui_.writeTextSetting(themeSetting, render::theme(id).key);
}

void Look::showZoom(gui::GadgetId canvas, int wanted) {
  zoom_ = fittingZoom(wanted, gui_.largestCanvasScale(canvas));
  gui_.setCanvasScale(canvas, zoom_);
}

void Look::changeZoom(gui::GadgetId canvas, int wanted) {
  showZoom(canvas, wanted);
  gui_.writeSetting(zoomSetting, zoom_);
}

}  // namespace app
