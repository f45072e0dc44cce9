#include "app/shell/game_app.h"

namespace app {

// Pausing is not part of the game's rules: the game only sees its clock stand
// still, and the renderer draws the paused screen in place of the board.
void GameApp::setPaused(bool on) {
  if (on == paused_) return;
  paused_ = on;
  gameClock_.hold(GameClock::Paused, on);
  gui_.setMenuItemChecked(menus_.item(TagPause), on);
  boardReading_.setHidden(on);
  gui_.boardChanged(boardCanvas_);
}

}  // namespace app
