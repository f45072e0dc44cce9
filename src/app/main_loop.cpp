#include "app/game_app.h"

#include "app/view.h"

namespace app {
namespace {

// The frame the canvas's graphics were first laid out for; a paint widens the viewport to it.
constexpr int paintWidth = 500, paintHeight = 375;

}  // namespace

void GameApp::drawFrame() {
  renderer_.drawFrame(*state_.currentGame, view_, input_.pointer, options_, &progress_);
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
  if (focus != boardCanvas_ && focus != 0) return;
  game::minesweeperindex& game = *state_.currentGame;
  if (!game.gameover) {
    const bool clicked = input_.leftReleased || input_.rightPressed || input_.rightReleased || input_.middleReleased;
    state_.gameTouched = state_.gameTouched || clicked;
    applyMouseActions(input_, view_, game, options_.noQuestionMarks == 0);
    game.checkwin();
    tellIfNoGuessBoardNotFound();
    if (game.gameover) gameEnded();
  }
  // Unsigned difference: the 32-bit clock may wrap.
  const uint32_t now = gui_.millisecs();
  scrollView(view_, input_, options_, static_cast<double>(now - state_.lastScrollTime));
  state_.lastScrollTime = now;
}

// A won classic game that makes its table opens the table at the new row; a
// lost infinite game records its bests.
void GameApp::gameEnded() {
  const game::minesweeperindex& game = *state_.currentGame;
  if (!game.classic()) {
    records_.addInfinite(game);
  } else if (game.win) {
    if (const auto row = records_.addWin(game)) bestTimesWindow_->open(boardKindOf(game), static_cast<int>(*row));
  }
}

// Quitting stays immediate; an unfinished game is kept on the way out.
bool GameApp::runPass() {
  if (passContinues()) return true;
  keepUnfinishedGame();
  return false;
}

bool GameApp::passContinues() {
  if (gui_.windowMinimised(mainWindow_)) {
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

  gui_.pumpEvents();
  gui::Event event;
  const bool taken = gui_.events().poll(event);
  if (!taken || event.id != gui::GadgetPaint) drawFrame();
  clearOnePassFlags(input_);
  if (taken) handleEvent(event);
  if (state_.quitRequested) return false;

  gui_.delay(1);
  return !input_.keyHeld(gui::KeyEscape);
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
      optionsDialog_->handleGadgetAction(event.source);
      customBoardDialog_->handleGadgetAction(event.source);
      bestTimesWindow_->handleGadgetAction(event.source);
      break;
    case gui::MenuAction:
      clearKeyStates(input_);
      handleMenu(event.data);
      break;
    case gui::WindowClose: handleWindowClose(event.source); break;
    // A key released while another application has the focus never arrives.
    case gui::AppSuspend: clearKeyStates(input_); break;
    default: recordEvent(input_, event); break;
  }
}

void GameApp::handleWindowClose(gui::GadgetId source) {
  if (source == mainWindow_) {
    state_.quitRequested = true;
    return;
  }
  if (customBoardDialog_->handleWindowClose(source) || bestTimesWindow_->handleWindowClose(source)) return;
  optionsDialog_->handleWindowClose(source);
}

}  // namespace app
