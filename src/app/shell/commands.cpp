#include <utility>

#include "app/play/view.h"
#include "app/shell/game_app.h"
#include "game/kept/daily_board.h"

namespace app {

const char* const guessNeededText = "No cell is certain: a guess is needed here.";
const char* const hintUndecidedText =
    "No cell could be proved safe: this part of the board is too open to work out in time.";
const char* const nothingLeftText = "Every covered cell in view holds a mine.";
const char* const wrongFlagText = "The marked cell is safe: its flag is wrong.";

void GameApp::handleMenu(int tag) { perform(keyMap_.ofMenu(boardMode(), tag)); }

void GameApp::perform(KeyMeaning meaning) {
  switch (meaning.command) {
    case Command::Menu: performMenuItem(meaning.tag); break;
    case Command::Pause: setPaused(!paused()); break;
    case Command::Hint: showHint(); break;
    // In keyboard play the cursor comes back with the view.
    case Command::Recentre:
      centreOnCurrentGame();
      if (keyboard_.on()) keyboard_.cursor().moveToStart(session_.game());
      break;
    case Command::LeaveReplay: leaveReplay(); break;
    case Command::ReplayPlayPause:
    case Command::ReplayStep:
    case Command::ReplayStepBack:
    case Command::ReplayFaster:
    case Command::ReplaySlower:
    case Command::ReplayToStart:
    case Command::ReplayToEnd: replay_.control(meaning.command, gui_.millisecs()); break;
    // Moves, the cursor, scrolling and quitting act through the held keys, on the next pass.
    default: break;
  }
}

void GameApp::performMenuItem(int tag) {
  switch (tag) {
    case TagStartNewGame: startInfiniteGame(-1, -1); break;
    case TagContinue: continueLastGame(); break;
    case TagZoomIn: look_.changeZoom(windows_.canvas, look_.zoom() + 1); break;
    case TagZoomOut: look_.changeZoom(windows_.canvas, look_.zoom() - 1); break;
    case TagActualSize: look_.changeZoom(windows_.canvas, 1); break;
    case TagOptions: windows_.options->open(); break;
    case TagBestTimes: windows_.bestTimes->open(); break;
    case TagStatistics: windows_.statistics->open(); break;
    case TagInstructions: tell(windows_.helpTexts.instructionsText); break;
    case TagControls: tell(windows_.helpTexts.controlsText); break;
    case TagAbout: tell(windows_.helpTexts.aboutText); break;
    case TagExit: state_.quitRequested = true; break;
    case TagInfiniteBeginner: startInfiniteGame(game::modeInfinite, game::infiniteBeginnerLevel); break;
    case TagInfiniteNormal: startInfiniteGame(game::modeInfinite, game::infiniteNormalLevel); break;
    case TagInfiniteRules: tell(windows_.helpTexts.infiniteRulesText); break;
    case TagClassicBeginner: startGame(game::beginnerBoard.kind()); break;
    case TagClassicIntermediate: startGame(game::intermediateBoard.kind()); break;
    case TagClassicExpert: startGame(game::expertBoard.kind()); break;
    case TagClassicWrapAround: startGame(game::wrapAroundBoard.kind()); break;
    case TagClassicNoGuess: setNoGuessBoards(!session_.noGuessBoards()); break;
    case TagClassicCustom: windows_.customBoard->open(); break;
    case TagClassicRules: tell(windows_.helpTexts.classicRulesText); break;
    case TagOpenReplay: openReplay(); break;
    case TagExportReplay: exportShownGame(); break;
    case TagLeaveReplay: leaveReplay(); break;
    case TagReplayGuesses: showGuesses(); break;
    case TagRankedBeginner: startGame(game::rankedBeginnerBoard.kind()); break;
    case TagRankedIntermediate: startGame(game::rankedIntermediateBoard.kind()); break;
    case TagRankedExpert: startGame(game::rankedExpertBoard.kind()); break;
    case TagShowFigures: windows_.figuresLine->setShowFigures(!windows_.figuresLine->showFigures()); break;
    case TagLiveFigures: windows_.figuresLine->setShowLive(!windows_.figuresLine->showLive()); break;
    case TagKeyboardPlay: setKeyboardPlay(!keyboard_.on()); break;
    case TagCopyBoardId: copyBoardId(); break;
    case TagPlayById: playBoardById(); break;
    default:
      if (tag >= TagDailyBeginner && tag < TagDailyBeginner + static_cast<int>(game::dailyBoards.size())) {
        playDailyBoard(game::dailyBoards[static_cast<std::size_t>(tag - TagDailyBeginner)]);
        break;
      }
      if (const std::optional<render::ThemeId> theme = themeOfTag(tag)) look_.changeTheme(*theme);
      break;
  }
}

// Whatever the player starts or continues is played at once, with the
// cursor at its middle.
// A board laid out in advance shows where it is meant to be opened.
void GameApp::started(const game::minesweeperindex& game, bool continued) {
  setPaused(false);
  hints_.gameStarted();
  if (!continued && game.presetLayout && game.go == 0) hints_.markStart({game.startX, game.startY});
  keyboard_.gameStarted(game);
  enableReplayItems();
}

void GameApp::ended(const game::minesweeperindex&) { enableReplayItems(); }

// A move ends a hint's mark. The no-guess notice is said once, right after
// the first click that placed an ordinary board instead.
void GameApp::movePlayed(const game::minesweeperindex&, const game::Move& move, const game::MoveResult&) {
  hints_.movePlayed(move);
  if (session_.takeNoGuessNotFound()) tell(noGuessNotFoundText);
}

void GameApp::showContinueAvailable() {
  gui_.enableGadget(menus_.item(TagContinue), keepers_.lastGame.available());
}

// F3: the game left for the kept one is kept in its place.
void GameApp::continueLastGame() {
  leaveReplay();
  game::SavedGameLoad kept = keepers_.lastGame.takeOut(session_.services());
  if (kept.game) {
    session_.continueGame(std::move(kept.game));
    view_ = render::View{kept.view.scrollX, kept.view.scrollY};
  }
  showContinueAvailable();
}

void GameApp::centreOnCurrentGame() {
  centreView(view_, session_.game(), gui_.clientWidth(windows_.canvas), gui_.clientHeight(windows_.canvas));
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
  choices_.set(choice::noGuessBoards, on);
  gui_.setMenuItemChecked(menus_.item(TagClassicNoGuess), on);
}

void GameApp::showGreyModeWarning() {
  choices_.options().reducedColors = 1;
  windows_.options->lockReducedColors();
  tell(render::greyModeWarningText);
}

// Pausing is not part of the game's rules: the game only sees its clock stand
// still, and the renderer draws the paused screen in place of the board.
void GameApp::setPaused(bool on) {
  if (on == paused()) return;
  gameClock_.hold(GameClock::Paused, on);
  gui_.setMenuItemChecked(menus_.item(TagPause), on);
  windows_.screenReader.reading.setHidden(on);
  gui_.boardChanged(windows_.canvas);
}

void GameApp::showHint() {
  const game::minesweeperindex& game = session_.game();
  if (paused() || game.gameover != 0) return;
  const std::optional<CursorCell> cursor =
      keyboard_.on() ? std::optional<CursorCell>(keyboard_.cursor().cell()) : std::nullopt;
  const game::Hint hint = hints_.show(game, view_, cursor, gui_.clientWidth(windows_.canvas),
                                      gui_.clientHeight(windows_.canvas));
  switch (hint.outcome) {
    case game::HintOutcome::safeCell:
      session_.noteHintShown();
      state_.stillFor = 0;
      if (hint.flagged) tell(wrongFlagText);
      break;
    case game::HintOutcome::guessNeeded:
      session_.noteHintShown();
      tell(guessNeededText);
      break;
    case game::HintOutcome::undecided: tell(hintUndecidedText); break;
    case game::HintOutcome::nothingLeft: tell(nothingLeftText); break;
  }
}

void GameApp::tell(const std::string& text) {
  gameClock_.hold(GameClock::MessageShown, true);
  gui_.notify(text);
  gameClock_.hold(GameClock::MessageShown, false);
  replay_.passOver(gui_.millisecs());
}

bool GameApp::ask(const std::string& text) {
  gameClock_.hold(GameClock::MessageShown, true);
  const bool yes = gui_.ask(text);
  gameClock_.hold(GameClock::MessageShown, false);
  replay_.passOver(gui_.millisecs());
  return yes;
}

}  // namespace app
