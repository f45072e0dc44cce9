#pragma once
// The dark look of the program's windows, menus and dialogs, for the game's
// dark theme on a desktop whose own palette is light.
#include <QPalette>

namespace gui {

QPalette darkPalette();
// A palette whose windows are dark (their background below mid-grey).
bool paletteIsDark(const QPalette& palette);

}  // namespace gui
