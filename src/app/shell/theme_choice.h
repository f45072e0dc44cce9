#pragma once
// The player's theme: chosen in Commands > Theme and kept as choice::theme.
#include <optional>
#include <string>

#include "render/theme.h"

namespace app {

// The theme a run starts in: the one remembered, else Dark on a desktop whose
// own palette is dark and Classic on any other.
render::ThemeId startingTheme(const std::string& remembered, bool desktopDark);

// The Theme submenu's items, one per theme.
int themeTag(render::ThemeId id);
std::optional<render::ThemeId> themeOfTag(int tag);
const char* themeMenuText(render::ThemeId id);

}  // namespace app
