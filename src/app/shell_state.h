#pragma once
// What the shell remembers between passes: the current game and the numbers
// a fresh game of the same kind is started with.
#include <cstdint>
#include <memory>

#include "game/board/minesweeper.h"
#include "game/board/minesweeperindex.h"

namespace app {

struct ShellState {
  std::unique_ptr<game::minesweeperindex> currentGame;  // exactly one game once started
  game::minesweeper* currentOrigin = nullptr;           // the current game's origin chunk
  int32_t gameType = game::modeInfinite;                // 0 infinite, 10 classic, 11 classic wrap-around
  int32_t infiniteStartLevel = 10;
  int32_t classicWidth = 9, classicHeight = 9;
  int32_t classicMines = 10;
  int32_t classicWrap = 0;
  bool noGuessBoards = false;   // the Classic menu's check mark, remembered per user
  bool gameTouched = false;     // the player has clicked on the current game
  uint32_t lastScrollTime = 0;  // clock reading of the last scroll evaluation
  bool eventHookEnabled = false;
  bool quitRequested = false;
};

}  // namespace app
