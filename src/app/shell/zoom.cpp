#include "app/shell/zoom.h"

#include <algorithm>

#include "app/shell/game_app.h"

namespace app {

int fittingZoom(int wanted, int screenLimit) {
  return std::clamp(wanted, 1, std::clamp(screenLimit, 1, largestZoom));
}

void GameApp::showZoom(int wanted) {
  zoom_ = fittingZoom(wanted, gui_.largestCanvasScale(boardCanvas_));
  gui_.setCanvasScale(boardCanvas_, zoom_);
}

void GameApp::changeZoom(int wanted) {
  showZoom(wanted);
  gui_.writeSetting(zoomSetting, zoom_);
}

}  // namespace app
