#include "app/game_app.h"

#include "app/view.h"
#include "options/options.h"
#include "platform/gfx/embedded_files.h"
#include "render/renderer.h"

namespace app {

GameApp::GameApp(gui::Gui& gui)
    : gui_(gui), previousClock_(game::services().clock), previousProgress_(game::services().progress) {}

// The model and the toolkit must not call back into a shell that is gone.
GameApp::~GameApp() {
  gui_.events().setHook(nullptr);
  game::services().progress = previousProgress_;
  game::services().clock = previousClock_;
  dismantleCurrentGame();
}

void GameApp::installClock() {
  gui::Gui& toolkit = gui_;
  game::services().clock = [&toolkit] { return toolkit.millisecs(); };
}

void GameApp::createMainWindow() {
  mainWindow_ = gui_.createWindow("Minesweeper Orlendis demo", 40, 80, 500, 375, 0, gui::TitleBar | gui::MenuBar);
  boardCanvas_ = gui_.createCanvas(mainWindow_, 0, 0, canvasWidth, canvasHeight);
}

void GameApp::createDialogs() {
  optionsDialog_ = std::make_unique<settings::OptionsDialog>(gui_, mainWindow_, [this] {
    if (state_.currentGame) state_.currentGame->doimageupdate(1);
  });
  pleaseWait_ = std::make_unique<PleaseWaitWindow>(gui_, mainWindow_);
  game::services().progress = pleaseWait_.get();
}

void GameApp::startUp() {
  installClock();
  registerEmbeddedFiles();
  render::setGraphics(&graphics_);
  render::loadAssets();
  input_ = InputState{};
  render::pointer = render::Pointer{};
  createMainWindow();
  settings::loadOptions();
  render::loadColourTiles();
  render::installChunkPictures();
  render::prepare();
  game::resetProgressDeadline();
  replaceGame(game::minesweeper::newgame(5, 5, state_.infiniteStartLevel, state_.gameType));
  centreOnCurrentGame();
  state_.lastScrollTime = gui_.millisecs();
  menus_ = buildMenus(gui_, mainWindow_);
  gui_.events().setHook([this](const gui::Event& event) { canvasEventHook(event); });
  createDialogs();
  helpTexts_ = composeHelpTexts();
  if (settings::tilesMissing) showGreyModeWarning();
  state_.eventHookEnabled = true;
}

int runGame(gui::Gui& gui) {
  GameApp app(gui);
  app.startUp();
  return app.run();
}

}  // namespace app
