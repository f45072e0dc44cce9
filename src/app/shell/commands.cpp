#include "app/shell/game_app.h"

#include "app/shell/theme_choice.h"
#include "app/play/view.h"
#include "app/shell/zoom.h"

namespace app {

void GameApp::handleMenu(int tag) {
  switch (tag) {
    case TagStartNewGame: startInfiniteGame(-1, -1); break;
    case TagContinue: continueLastGame(); break;
    case TagPause: setPaused(!paused_); break;
    // While a replay is watched, Space plays and pauses it; in keyboard
    // play the cursor comes back with the view.
    case TagRecentre:
      if (replay_) {
        replay_->togglePlaying(gui_.millisecs());
      } else {
        centreOnCurrentGame();
        if (keyboardPlay_) cursor_.moveToStart(session_.game());
      }
      break;
    case TagZoomIn: changeZoom(zoom_ + 1); break;
    case TagZoomOut: changeZoom(zoom_ - 1); break;
    case TagActualSize: changeZoom(1); break;
    case TagOptions: optionsDialog_->open(); break;
    case TagBestTimes: bestTimesWindow_->open(); break;
    case TagHint: showHint(); break;
    case TagStatistics: statisticsWindow_->open(); break;
    case TagInstructions: tell(helpTexts_.instructionsText); break;
    case TagControls: tell(helpTexts_.controlsText); break;
    case TagAbout: tell(helpTexts_.aboutText); break;
    case TagExit: state_.quitRequested = true; break;
    case TagInfiniteBeginner: startInfiniteGame(game::modeInfinite, game::infiniteBeginnerLevel); break;
    case TagInfiniteNormal: startInfiniteGame(game::modeInfinite, game::infiniteNormalLevel); break;
    case TagInfiniteRules: tell(helpTexts_.infiniteRulesText); break;
    case TagClassicBeginner: startGame(game::beginnerBoard.kind()); break;
    case TagClassicIntermediate: startGame(game::intermediateBoard.kind()); break;
    case TagClassicExpert: startGame(game::expertBoard.kind()); break;
    case TagClassicWrapAround: startGame(game::wrapAroundBoard.kind()); break;
    case TagClassicNoGuess: setNoGuessBoards(!session_.noGuessBoards()); break;
    case TagClassicCustom: customBoardDialog_->open(); break;
    case TagClassicRules: tell(helpTexts_.classicRulesText); break;
    case TagOpenReplay: openReplay(); break;
    case TagExportReplay: exportShownGame(); break;
    case TagLeaveReplay: leaveReplay(); break;
    case TagRankedBeginner: startGame(game::rankedBeginnerBoard.kind()); break;
    case TagRankedIntermediate: startGame(game::rankedIntermediateBoard.kind()); break;
    case TagRankedExpert: startGame(game::rankedExpertBoard.kind()); break;
    case TagShowFigures: figuresLine_->setShowFigures(!figuresLine_->showFigures()); break;
    case TagLiveFigures: figuresLine_->setShowLive(!figuresLine_->showLive()); break;
    case TagKeyboardPlay: setKeyboardPlay(!keyboardPlay_); break;
    default:
      if (const std::optional<render::ThemeId> theme = themeOfTag(tag)) changeTheme(*theme);
      break;
  }
}

// Whatever the player starts or continues is played at once, with the
// cursor at its middle.
void GameApp::started(const game::minesweeperindex& game, bool) {
  setPaused(false);
  clearHint();
  lastMoveCell_.reset();
  cursor_.moveToStart(game);
  followingCursor_ = false;
  enableReplayItems();
}

void GameApp::ended(const game::minesweeperindex&) { enableReplayItems(); }

void GameApp::showContinueAvailable() { gui_.enableGadget(menus_.item(TagContinue), lastGame_.available()); }

// F3: the game left for the kept one is kept in its place.
void GameApp::continueLastGame() {
  leaveReplay();
  game::SavedGameLoad kept = lastGame_.takeOut(session_.services());
  if (kept.game) {
    session_.continueGame(std::move(kept.game));
    view_ = render::View{kept.view.scrollX, kept.view.scrollY};
  }
  showContinueAvailable();
}

void GameApp::centreOnCurrentGame() {
  centreView(view_, session_.game(), gui_.clientWidth(boardCanvas_), gui_.clientHeight(boardCanvas_));
}

void GameApp::startGame(const game::BoardKind& kind) {
  leaveReplay();
  session_.start(kind);
  centreOnCurrentGame();
}

void GameApp::startInfiniteGame(int32_t newType, int32_t newLevel) {
  startGame(newType < 0 ? session_.kind() : game::BoardKind::endless(newLevel));
}

void GameApp::startClassicGame(int32_t width, int32_t height, int32_t mines, int32_t wrap) {
  startGame(game::limitClassicBoard(width, height, mines, wrap != 0));
}

void GameApp::setNoGuessBoards(bool on) {
  session_.setNoGuessBoards(on);
  gui_.writeSetting("noGuess", on ? 1 : 0);
  gui_.setMenuItemChecked(menus_.item(TagClassicNoGuess), on);
}

// A move ends a hint's mark. The no-guess notice is said once, right after
// the first click that placed an ordinary board instead.
void GameApp::movePlayed(const game::minesweeperindex&, const game::Move& move, const game::MoveResult&) {
  clearHint();
  lastMoveCell_ = render::CellSpot{move.x, move.y};
  game::minesweeperindex& game = session_.game();
  if (!game.noGuessNotFound) return;
  game.noGuessNotFound = false;
  tell(noGuessNotFoundText);
}

void GameApp::showGreyModeWarning() {
  options_.reducedColors = 1;
  optionsDialog_->lockReducedColors();
  tell(render::greyModeWarningText);
}

}  // namespace app
