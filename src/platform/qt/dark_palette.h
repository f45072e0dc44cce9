#pragma once
// The dark look of the program's windows, menus and dialogs, for the game's
// dark theme on a desktop whose own palette is light.
#include <QPalette>

namespace gui {

QPalette darkPalette();
// The edge of a check box or radio button on the dark dialog: 4.7:1 against
// its background, so even the smoothed pixels of a round edge pass the 3:1 a
// control's outline needs.
QColor controlEdge();
// A palette whose windows are dark (their background below mid-grey).
bool paletteIsDark(const QPalette& palette);

}  // namespace gui
