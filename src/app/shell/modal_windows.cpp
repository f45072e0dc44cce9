#include "app/shell/game_app.h"

namespace app {

// The options window stays beside the board, which can be played meanwhile,
// so it leaves the clock running.
void GameApp::followModalWindows() {
  const bool open = gui_.gadgetVisible(customBoardDialog_->window()) || gui_.gadgetVisible(bestTimesWindow_->window()) ||
                    gui_.gadgetVisible(statisticsWindow_->window());
  gameClock_.hold(GameClock::WindowOpen, open);
}

void GameApp::tell(const std::string& text) {
  gameClock_.hold(GameClock::MessageShown, true);
  gui_.notify(text);
  gameClock_.hold(GameClock::MessageShown, false);
  if (replay_) replay_->passOver(gui_.millisecs());
}

}  // namespace app
