#include "app/shell/theme_choice.h"

#include "app/shell/game_app.h"

namespace app {

render::ThemeId startingTheme(const std::string& remembered, bool desktopDark) {
  if (const std::optional<render::ThemeId> named = render::themeNamed(remembered)) return *named;
  return desktopDark ? render::ThemeId::Dark : render::ThemeId::Classic;
}

int themeTag(render::ThemeId id) { return TagThemeClassic + static_cast<int>(id); }

std::optional<render::ThemeId> themeOfTag(int tag) {
  for (render::ThemeId id : render::allThemes)
    if (themeTag(id) == tag) return id;
  return std::nullopt;
}

const char* themeMenuText(render::ThemeId id) {
  switch (id) {
    case render::ThemeId::Dark: return "&Dark";
    case render::ThemeId::HighContrast: return "&High contrast";
    case render::ThemeId::Classic: break;
  }
  return "&Classic";
}

// The window's palette follows the theme; the board's pictures in view are
// redrawn with the next frame, the others when they come into view.
void GameApp::showTheme(render::ThemeId id) {
  renderer_.setTheme(id);
  gui_.useDarkPalette(id == render::ThemeId::Dark);
  if (const gui::GadgetId item = menus_.item(themeTag(id))) gui_.setMenuItemChecked(item, true);
}

void GameApp::changeTheme(render::ThemeId id) {
  showTheme(id);
  gui_.writeTextSetting(themeSetting, render::theme(id).key);
}

}  // namespace app
