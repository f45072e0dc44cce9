#include "app/game_app.h"

#include "app/view.h"
#include "app/zoom.h"

namespace app {

void GameApp::handleMenu(int tag) {
  switch (tag) {
    case TagStartNewGame: startInfiniteGame(-1, -1); break;
    case TagContinue: continueLastGame(); break;
    case TagRecentre: centreOnCurrentGame(); break;
    case TagZoomIn: changeZoom(zoom_ + 1); break;
    case TagZoomOut: changeZoom(zoom_ - 1); break;
    case TagActualSize: changeZoom(1); break;
    case TagOptions: optionsDialog_->open(); break;
    case TagBestTimes: bestTimesWindow_->open(); break;
    case TagInstructions: gui_.notify(helpTexts_.instructionsText); break;
    case TagControls: gui_.notify(helpTexts_.controlsText); break;
    case TagAbout: gui_.notify(helpTexts_.aboutText); break;
    case TagExit: state_.quitRequested = true; break;
    case TagInfiniteBeginner: startInfiniteGame(game::modeInfinite, game::infiniteBeginnerLevel); break;
    case TagInfiniteNormal: startInfiniteGame(game::modeInfinite, game::infiniteNormalLevel); break;
    case TagInfiniteRules: gui_.notify(helpTexts_.infiniteRulesText); break;
    case TagClassicBeginner: startNamedBoard(game::beginnerBoard); break;
    case TagClassicIntermediate: startNamedBoard(game::intermediateBoard); break;
    case TagClassicExpert: startNamedBoard(game::expertBoard); break;
    case TagClassicWrapAround: startNamedBoard(game::wrapAroundBoard); break;
    case TagClassicNoGuess: setNoGuessBoards(!state_.noGuessBoards); break;
    case TagClassicCustom: customBoardDialog_->open(); break;
    case TagClassicRules: gui_.notify(helpTexts_.classicRulesText); break;
    default: break;
  }
}

// The old game is freed before the new one is built, so two large boards never coexist.
void GameApp::dismantleCurrentGame() {
  if (!state_.currentGame) return;
  renderer_.releaseChunkPictures();
  state_.currentGame->disamantle();
  state_.currentGame.reset();
  state_.currentOrigin = nullptr;
}

void GameApp::replaceGame(std::unique_ptr<game::minesweeperindex> next) {
  state_.currentGame = std::move(next);
  state_.currentOrigin = state_.currentGame->origin;
  state_.gameTouched = false;
}

// A classic board not yet clicked has nothing to lose, nor has a game the
// player has not touched: keeping either would replace a kept game with an
// empty one.
bool GameApp::currentGameUnfinished() const {
  const game::minesweeperindex* game = state_.currentGame.get();
  return game && state_.gameTouched && game->gameover == 0 && (!game->classic() || game->go == 1);
}

void GameApp::keepUnfinishedGame() {
  if (!currentGameUnfinished()) return;
  lastGame_.keep(*state_.currentGame, game::ViewPosition{view_.scrollX, view_.scrollY});
  showContinueAvailable();
}

void GameApp::leaveCurrentGame() {
  if (!currentGameUnfinished()) return;
  if (!state_.currentGame->classic()) records_.addInfinite(*state_.currentGame);
  keepUnfinishedGame();
}

void GameApp::showContinueAvailable() { gui_.enableGadget(menus_.item(TagContinue), lastGame_.available()); }

void GameApp::continueLastGame() {
  game::SavedGameLoad kept = lastGame_.takeOut(gameServices());
  if (kept.game) {
    leaveCurrentGame();
    dismantleCurrentGame();
    const game::minesweeperindex& game = *kept.game;
    // F2 then starts a game of the same kind.
    state_.gameType = game.gamemode;
    if (game.classic()) {
      state_.classicWidth = game.totalwidth;
      state_.classicHeight = game.totalheight;
      state_.classicMines = game.totalmines;
      state_.classicWrap = game.gamemode == game::modeClassicWrap ? 1 : 0;
    } else {
      state_.infiniteStartLevel = game.levelorigin;
    }
    replaceGame(std::move(kept.game));
    state_.gameTouched = true;
    view_ = render::View{kept.view.scrollX, kept.view.scrollY};
  }
  showContinueAvailable();
}

void GameApp::centreOnCurrentGame() {
  centreView(view_, *state_.currentGame, gui_.clientWidth(boardCanvas_), gui_.clientHeight(boardCanvas_));
}

void GameApp::startInfiniteGame(int32_t newType, int32_t newLevel) {
  leaveCurrentGame();
  dismantleCurrentGame();
  if (newType >= 0) state_.gameType = newType;
  if (newLevel >= 0) state_.infiniteStartLevel = newLevel;
  if (state_.gameType >= game::modeClassic) {
    replaceGame(newClassicGame());
  } else {
    replaceGame(game::minesweeper::newgame(5, 5, state_.infiniteStartLevel, game::modeInfinite, gameServices()));
  }
  centreOnCurrentGame();
}

void GameApp::startClassicGame(int32_t width, int32_t height, int32_t mines, int32_t wrap) {
  leaveCurrentGame();
  dismantleCurrentGame();
  const game::BoardKind board = game::limitClassicBoard(width, height, mines, wrap != 0);
  state_.classicWidth = board.width;
  state_.classicHeight = board.height;
  state_.classicMines = board.mines;
  state_.classicWrap = board.wrap ? 1 : 0;
  state_.gameType = game::modeClassic + state_.classicWrap;
  replaceGame(newClassicGame());
  centreOnCurrentGame();
}

void GameApp::startNamedBoard(const game::NamedBoard& board) {
  startClassicGame(board.width, board.height, board.mines, board.wrap ? 1 : 0);
}

std::unique_ptr<game::minesweeperindex> GameApp::newClassicGame() {
  auto made = game::minesweeper::newgameclassic(state_.classicWidth, state_.classicHeight, state_.classicMines,
                                                state_.classicWrap, gameServices());
  made->noguess = state_.noGuessBoards ? 1 : 0;
  return made;
}

// Also a classic board still waiting for its first click: its mines are not placed yet.
void GameApp::setNoGuessBoards(bool on) {
  state_.noGuessBoards = on;
  gui_.writeSetting("noGuess", on ? 1 : 0);
  gui_.setMenuItemChecked(menus_.item(TagClassicNoGuess), on);
  game::minesweeperindex& game = *state_.currentGame;
  if (game.classic() && game.go == 0) game.noguess = on ? 1 : 0;
}

// Said once, right after the first click that placed an ordinary board instead.
void GameApp::tellIfNoGuessBoardNotFound() {
  game::minesweeperindex& game = *state_.currentGame;
  if (!game.noGuessNotFound) return;
  game.noGuessNotFound = false;
  gui_.notify(noGuessNotFoundText);
}

void GameApp::showGreyModeWarning() {
  options_.reducedColors = 1;
  optionsDialog_->lockReducedColors();
  gui_.notify(render::greyModeWarningText);
}

}  // namespace app
