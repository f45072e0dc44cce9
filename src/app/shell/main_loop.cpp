#include "app/shell/game_app.h"

#include "app/play/view.h"

namespace app {
namespace {

// The frame the canvas's graphics were first laid out for; a paint widens the viewport to it.
constexpr int paintWidth = 500, paintHeight = 375;
constexpr int replayFramePeriod = 16;

}  // namespace

void GameApp::drawFrame() {
  if (replay_)
    drawReplayFrame();
  else if (paused_)
    renderer_.drawPausedFrame(session_.game(), options_);
  else
    renderer_.drawFrame(session_.game(), view_, input_.pointer, cursorShown(), options_, &progress_);
  const gfx::Graphics& canvas = renderer_.graphics();
  gui_.present(boardCanvas_, canvas.backBuffer().data(), canvas.width(), canvas.height());
}

// Runs at the moment an event is emitted, also inside the toolkit's modal
// loops, so the canvas is repainted while the main loop is suspended.
void GameApp::canvasEventHook(const gui::Event& event) {
  if (!state_.eventHookEnabled || event.id != gui::GadgetPaint) return;
  const gfx::Rect viewport = paintViewport_;
  paintViewport_ = gfx::Rect{0, 0, paintWidth, paintHeight};
  renderer_.graphics().setViewport(paintViewport_.x, paintViewport_.y, paintViewport_.w, paintViewport_.h);
  view_.scrollX -= (paintWidth - viewport.w) / 2;
  view_.scrollY -= (paintHeight - viewport.h) / 2;
  drawFrame();
}

void GameApp::actOnGame(gui::GadgetId focus) {
  if (focus != boardCanvas_ && focus != 0) {
    // Nothing moves on its own while another window has the keys.
    followingCursor_ = false;
    repeatKey_ = 0;
    return;
  }
  // No move while the clock stands: none could be timed.
  if (!gameClock_.held()) {
    PassMoves moves = mouseMoves(input_, view_, session_.game().timePlayed());
    addKeyMove(moves, session_.game().timePlayed());
    session_.playPass(moves.span(), options_.noQuestionMarks == 0);
    repeatCursorKey();
  } else {
    repeatKey_ = 0;
  }
  figuresLine_->tick(session_.game());
  // Unsigned difference: the 32-bit clock may wrap.
  const uint32_t now = gui_.millisecs();
  const double elapsed = static_cast<double>(now - state_.lastScrollTime);
  scrollView(view_, input_, options_, elapsed, !keyboardPlay_);
  followCursorView(elapsed);
  state_.lastScrollTime = now;
}

// Quitting stays immediate; an unfinished game is kept on the way out.
bool GameApp::runPass() {
  if (passContinues()) return true;
  session_.quit();
  return false;
}

bool GameApp::passContinues() {
  if (gui_.windowMinimised(mainWindow_)) {
    stillFor_ = 0;
    gui_.pumpEvents();
    gui_.delay(10);
    return !input_.keyHeld(gui::KeyEscape);
  }
  gui::GadgetId focus = gui_.activeGadget();
  if (focus == mainWindow_) {
    gui_.activateGadget(boardCanvas_);
    focus = gui_.activeGadget();
  }
  progress_.resetDeadline();
  actOnGame(focus);
  advanceReplay();

  gui_.pumpEvents();
  gui::Event event;
  const bool taken = gui_.events().poll(event);
  const bool paintedByHook = taken && event.id == gui::GadgetPaint;
  if (!paintedByHook && !frameStillCurrent()) drawFrame();
  clearOnePassFlags(input_);
  if (taken) handleEvent(event);
  followModalWindows();
  if (state_.quitRequested) return false;

  pauseAfterPass(taken);
  return !input_.keyHeld(gui::KeyEscape);
}

// The loop as first written never blocks: it passes on, drawing the same
// frame again while nothing moves. Sleeping until an event or the next change
// of the picture instead is our implementation choice: the player sees the
// same frames at the same moments, and an idle game costs no CPU.
void GameApp::pauseAfterPass(bool tookEvent) {
  // Read first, so the frame is never taken for current past its change.
  stillSince_ = gui_.millisecs();
  stillFor_ = idleWait(tookEvent);
  if (stillFor_ != 0)
    gui_.waitForEvents(stillFor_);
  else
    gui_.delay(1);
}

// Whether the frame on screen is still what this pass would draw: only
// events have happened since (they act from this pass on), and the moment
// the picture changes by itself has not come.
bool GameApp::frameStillCurrent() const {
  if (stillFor_ == 0) return false;
  return stillFor_ < 0 || gui_.millisecs() - stillSince_ < static_cast<uint32_t>(stillFor_);
}

// How long the next passes could only draw the frame on screen again, in
// milliseconds (-1: until an event comes), or 0 when the next pass may show
// something new. A pass that took an event acts on it in the next one; a held
// scroll key, a held button and the please-wait window all move on their own.
int GameApp::idleWait(bool tookEvent) const {
  if (tookEvent || gui_.events().size() > 0) return 0;
  const render::Pointer& pointer = input_.pointer;
  if (pointer.leftDown || pointer.rightDown || pointer.middleDown) return 0;
  if (scrollKeyHeld(input_, options_, !keyboardPlay_)) return 0;
  if (followingCursor_ || repeatKey_ != 0) return 0;
  if (gui_.gadgetVisible(pleaseWait_->window())) return 0;
  // A replay playing moves its pointer and its timer: about sixty frames a second.
  if (replay_) return replay_->playing() ? replayFramePeriod : -1;
  // A timer that stands changes nothing until an event sets it going again.
  const int still = renderer_.lastFrameStillFor(session_.game(), options_);
  return still > 0 && gameClock_.held() ? -1 : still;
}

int GameApp::run() {
  while (runPass()) {
  }
  return 0;
}

void GameApp::handleEvent(const gui::Event& event) {
  switch (event.id) {
    case gui::GadgetAction:
      clearKeyStates(input_);
      if (event.source == keysWindow_->keyField()) keysWindow_->keyPressed(event.data);
      for (Dialog* dialog : dialogs()) dialog->handleGadgetAction(event.source);
      break;
    case gui::ListHeaderClicked:
    case gui::ListRowActivated:
      for (Dialog* dialog : dialogs()) dialog->handleListEvent(event);
      break;
    case gui::MenuAction:
      clearKeyStates(input_);
      handleMenu(event.data);
      break;
    case gui::WindowClose: handleWindowClose(event.source); break;
    // A key released while another application has the focus never arrives.
    case gui::AppSuspend: clearKeyStates(input_); break;
    default:
      if (!replayKey(event)) {
        recordEvent(input_, event);
        if (!replay_) keepPointer(event);
      }
      break;
  }
}

// Only events reach here, so a still mouse costs the history nothing.
void GameApp::keepPointer(const gui::Event& event) {
  const std::optional<game::PointerEvent> what = pointerEventOf(event);
  if (!what) return;
  const BoardPoint at = boardPointUnderMouse(input_, view_);
  historyKeeper_->pointer(at.x, at.y, *what, session_.game().timePlayed());
}

void GameApp::handleWindowClose(gui::GadgetId source) {
  if (source == mainWindow_) {
    state_.quitRequested = true;
    return;
  }
  for (Dialog* dialog : dialogs()) {
    if (dialog->handleWindowClose(source)) return;
  }
}

std::array<Dialog*, 5> GameApp::dialogs() {
  return {optionsDialog_.get(), customBoardDialog_.get(), bestTimesWindow_.get(), statisticsWindow_.get(),
          keysWindow_.get()};
}

}  // namespace app
