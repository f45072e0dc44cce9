#pragma once
// What the shell remembers between passes; the game and its kind are the session's.
#include <cstdint>

namespace app {

struct ShellState {
  uint32_t lastScrollTime = 0;  // clock reading of the last scroll evaluation
  bool eventHookEnabled = false;
  bool quitRequested = false;
};

}  // namespace app
