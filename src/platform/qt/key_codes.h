#pragma once
// Translation between Qt's key numbers and the game's key codes (Windows
// virtual-key codes).

namespace gui {

// 0 when the key has no code in the game's set.
int virtualKeyFromQt(int qtKey);
// 0 when the code names no key Qt knows.
int qtKeyFromVirtualKey(int virtualKey);

}  // namespace gui
