#include "app/replay/replay_watching.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/play/view.h"
#include "render/replay_pointer.h"

namespace app {
namespace {

constexpr int replayFramePeriod = 16;

// Canvas pixels of a board point, kept far inside what an int holds.
int32_t onCanvas(int32_t board, double scroll) {
  return static_cast<int32_t>(std::clamp(std::floor(board - scroll), -1e6, 1e6));
}

}  // namespace

ReplayWatching::ReplayWatching(render::Renderer& renderer, render::View& view, game::Progress& progress,
                               GameClock& clock, StatusLine status)
    : renderer_(renderer), view_(view), progress_(progress), clock_(clock), status_(std::move(status)) {}

void ReplayWatching::watch(const game::GameRecord& record, uint32_t wallNow, int canvasWidth, int canvasHeight) {
  if (!viewer_) sessionView_ = view_;
  renderer_.releaseChunkPictures();
  viewer_ = std::make_unique<ReplayViewer>(record, &progress_, wallNow);
  clock_.hold(GameClock::Watching, true);
  centreView(view_, viewer_->replay().game(), canvasWidth, canvasHeight);
  showState();
}

bool ReplayWatching::leave() {
  if (!viewer_) return false;
  // No picture may stay tied to a chunk of the board that goes.
  renderer_.releaseChunkPictures();
  viewer_.reset();
  view_ = sessionView_;
  clock_.hold(GameClock::Watching, false);
  showState();
  return true;
}

void ReplayWatching::advance(uint32_t wallNow) {
  if (!viewer_) return;
  viewer_->advance(wallNow);
  showState();
}

void ReplayWatching::passOver(uint32_t wallNow) {
  if (viewer_) viewer_->passOver(wallNow);
}

void ReplayWatching::control(Command command, uint32_t wallNow) {
  if (!viewer_) return;
  switch (command) {
    case Command::ReplayPlayPause: viewer_->togglePlaying(wallNow); break;
    case Command::ReplayStep: viewer_->step(); break;
    case Command::ReplayStepBack: viewer_->stepBack(); break;
    case Command::ReplayFaster: viewer_->faster(); break;
    case Command::ReplaySlower: viewer_->slower(); break;
    case Command::ReplayToStart: viewer_->toStart(); break;
    case Command::ReplayToEnd: viewer_->toEnd(); break;
    default: return;
  }
  showState();
}

// A replay playing moves its pointer and its timer: about sixty frames a second.
int ReplayWatching::stillFor() const { return viewer_ && viewer_->playing() ? replayFramePeriod : -1; }

void ReplayWatching::showState() {
  const std::string text = viewer_ ? viewer_->statusText() : std::string();
  if (text == shownStatus_) return;
  shownStatus_ = text;
  status_(text);
}

void ReplayWatching::drawFrame(const settings::Options& options, int canvasWidth, int canvasHeight) {
  game::GameReplay& replay = viewer_->replay();
  const game::ReplayPointer played = replay.pointerAt(replay.time());
  render::Pointer pointer;
  if (played.known) {
    int32_t x = onCanvas(played.x, view_.scrollX), y = onCanvas(played.y, view_.scrollY);
    if (x < 0 || y < 0 || x >= canvasWidth || y >= canvasHeight) {
      view_.scrollX = played.x - canvasWidth / 2.0;
      view_.scrollY = played.y - canvasHeight / 2.0;
      x = onCanvas(played.x, view_.scrollX);
      y = onCanvas(played.y, view_.scrollY);
    }
    pointer = render::Pointer{x, y, played.leftDown, played.rightDown, played.middleDown};
  }
  renderer_.drawFrame(replay.game(), view_, pointer, options, &progress_);
  if (played.known) render::drawReplayPointer(renderer_.graphics(), pointer.mouseX, pointer.mouseY);
}

}  // namespace app
