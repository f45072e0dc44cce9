#include "app/shell/theme_choice.h"

#include "app/shell/menus.h"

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

}  // namespace app
