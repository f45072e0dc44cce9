#include "app/shell/game_app.h"

#include <initializer_list>

#include "app/session/fixed_seed.h"
#include "app/shell/theme_choice.h"
#include "app/play/view.h"
#include "app/shell/zoom.h"
#include "platform/gfx/embedded_files.h"

namespace app {

GameApp::GameApp(gui::Gui& gui)
    : gui_(gui), progress_([&gui] { return gui.millisecs(); }), records_(gui), lastGame_(gui),
      fixedSeed_(fixedSeedFromEnvironment()), history_(gui),
      session_(gameServices(), [this] { renderer_.releaseChunkPictures(); }) {}

// The toolkit must not call back into a shell that is gone.
GameApp::~GameApp() {
  gui_.events().setHook(nullptr);
  if (boardCanvas_ != 0) gui_.setBoardReader(boardCanvas_, nullptr);
}

// Every game reads the game clock and reports to the please-wait window.
game::Services GameApp::gameServices() {
  return {[this] { return gameClock_.now(); }, &progress_, fixedSeed_};
}

void GameApp::createMainWindow() {
  mainWindow_ = gui_.createWindow("Minesweeper Orlendis demo", 40, 80, 500, 375, 0,
                                  gui::TitleBar | gui::MenuBar | gui::StatusLine);
  boardCanvas_ = gui_.createCanvas(mainWindow_, 0, 0, canvasWidth, canvasHeight);
  gui_.setBoardReader(boardCanvas_, &boardReading_);
}

void GameApp::createDialogs() {
  optionsDialog_ = std::make_unique<OptionsDialog>(gui_, mainWindow_, options_, [this] {
    session_.game().doimageupdate(1);
  });
  pleaseWait_ = std::make_unique<PleaseWaitWindow>(gui_, mainWindow_);
  progress_.setDisplay(pleaseWait_.get());
  customBoardDialog_ = std::make_unique<CustomBoardDialog>(
      gui_, mainWindow_, [this](int32_t width, int32_t height, int32_t mines) { startClassicGame(width, height, mines, 0); });
  bestTimesWindow_ = std::make_unique<BestTimesWindow>(gui_, mainWindow_, records_.records());
  statisticsWindow_ = std::make_unique<StatisticsWindow>(
      gui_, mainWindow_, [this](const game::GameRecord& game) { watch(game); });
}

// Best times, the last-game file, the history and the shell's own notices hear the game's life.
void GameApp::listenToSession() {
  recordsKeeper_ = std::make_unique<RecordsKeeper>(records_, *bestTimesWindow_, session_);
  lastGameKeeper_ = std::make_unique<LastGameKeeper>(lastGame_, view_, [this] { showContinueAvailable(); });
  session_.addListener(*recordsKeeper_);
  session_.addListener(*lastGameKeeper_);
  historyKeeper_ = std::make_unique<HistoryKeeper>(history_, session_, options_);
  figuresLine_ = std::make_unique<FiguresLine>(gui_, mainWindow_, *historyKeeper_);
  // The first game started before they listened.
  for (GameListener* late : std::initializer_list<GameListener*>{historyKeeper_.get(), figuresLine_.get()}) {
    late->started(session_.game(), false);
    session_.addListener(*late);
  }
  session_.addListener(*this);
  screenReaderFeed_ = std::make_unique<ScreenReaderFeed>(gui_, boardCanvas_);
  session_.addListener(*screenReaderFeed_);
  cursor_.addListener([this](CursorCell cell) { focusScreenReaderOn(cell); });
}

void GameApp::startUp() {
  registerEmbeddedFiles();
  renderer_.loadAssets();
  input_ = InputState{};
  // Before the first window, so no window shows in the wrong palette.
  const render::ThemeId theme = startingTheme(gui_.readTextSetting(themeSetting, ""), gui_.desktopPaletteDark());
  showTheme(theme);
  createMainWindow();
  settings::loadOptions(options_);
  tilesMissing_ = !renderer_.loadColourTiles();
  if (tilesMissing_) options_.reducedColors = 1;
  renderer_.prepare();
  progress_.resetDeadline();
  startGame(session_.kind());
  state_.lastScrollTime = gui_.millisecs();
  menus_ = buildMenus(gui_, mainWindow_);
  showTheme(theme);
  showZoom(gui_.readSetting(zoomSetting, 1));
  session_.setNoGuessBoards(gui_.readSetting("noGuess", 0) != 0);
  gui_.setMenuItemChecked(menus_.item(TagClassicNoGuess), session_.noGuessBoards());
  gui_.events().setHook([this](const gui::Event& event) { canvasEventHook(event); });
  createDialogs();
  loadKeys();
  listenToSession();
  gui_.setMenuItemChecked(menus_.item(TagShowFigures), figuresLine_->showFigures());
  gui_.setMenuItemChecked(menus_.item(TagLiveFigures), figuresLine_->showLive());
  helpTexts_ = composeHelpTexts();
  // A warning below then stands over the board, not over an unpainted canvas.
  state_.eventHookEnabled = true;
  drawFrame();
  showContinueAvailable();
  enableReplayItems();
  if (tilesMissing_) showGreyModeWarning();
  records_.load();
}

int runGame(gui::Gui& gui) {
  GameApp app(gui);
  app.startUp();
  return app.run();
}

}  // namespace app
