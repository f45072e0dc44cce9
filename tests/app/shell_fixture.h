#pragma once
// A fresh working directory with a data/ folder, the options at their
// defaults, and the shell started on the fake toolkit with a fixed clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/game_app.h"
#include "options/options.h"
#include "render/frame_input.h"
#include "support/fake_gui.h"

namespace apptest {

namespace fs = std::filesystem;

// Runs each test in its own directory, with config and data homes inside it,
// so nothing it writes outlives it or reaches the player's own files.
class WorkingDirectory {
 public:
  WorkingDirectory() : previous_(fs::current_path()) {
    char pattern[] = "/tmp/mos_app_test_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) throw std::runtime_error("cannot make a test directory");
    path_ = made;
    fs::create_directory(path_ / "data");
    fs::current_path(path_);
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) previousConfigHome_ = old;
    if (const char* old = std::getenv("XDG_DATA_HOME")) previousDataHome_ = old;
    ::setenv("XDG_CONFIG_HOME", (path_ / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (path_ / "share").c_str(), 1);
  }
  ~WorkingDirectory() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
    if (previousConfigHome_) ::setenv("XDG_CONFIG_HOME", previousConfigHome_->c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    if (previousDataHome_) ::setenv("XDG_DATA_HOME", previousDataHome_->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

  void addColourTiles() const {
    fs::copy_file(fs::path(MOS_TEST_DATA_DIR) / ".." / "data" / "tiles.bmp", path_ / "data" / "tiles.bmp");
  }
  bool configWritten() const { return fs::exists(path_ / "data" / "config.dat"); }
  // Where the options go when data/ cannot take them.
  fs::path configHome() const { return path_ / "config"; }
  // Where the records and the last game are kept.
  fs::path gameData() const { return path_ / "share" / "minesweeper-orlendis"; }

 private:
  fs::path previous_;
  fs::path path_;
  std::optional<std::string> previousConfigHome_, previousDataHome_;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (withColourTiles) directory.addColourTiles();
    app = std::make_unique<app::GameApp>(fake);
    app->startUp();
  }
  void TearDown() override { app.reset(); }
  // The next run of the program, by the same player on the same toolkit.
  void restartApp() {
    app.reset();
    app = std::make_unique<app::GameApp>(fake);
    app->startUp();
  }

  settings::Options& options() { return app->options(); }
  render::View& view() { return app->view(); }

  // Passes that must all keep the loop going.
  void passes(int count = 1) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(app->runPass()) << "pass " << i;
  }
  // Passes until the loop ends; the number run, or -1 if it did not end.
  int passesToEnd(int limit = 20) {
    for (int i = 1; i <= limit; ++i) {
      if (!app->runPass()) return i;
    }
    return -1;
  }
  void emit(int id, int data = 0, int x = 0, int y = 0, gui::GadgetId source = 0) {
    fake.emit(gui::Event{id, source, data, 0, x, y});
  }
  void moveMouse(int x, int y) { emit(gui::MouseMove, 0, x, y); }
  game::cell& classicCell(int gx, int gy) {
    game::minesweeper* chunk = app->currentGame().getgrid(gx / 5, gy / 5);
    return chunk->map[gx % 5][gy % 5];
  }
  // A left click on the board cell at (gx, gy) in view, acted on by the passes it takes.
  void clickCell(int gx, int gy) {
    moveMouse(static_cast<int>(gx * 16 + 8 - view().scrollX), static_cast<int>(gy * 16 + 8 - view().scrollY));
    emit(gui::MouseDown, gui::ButtonLeft);
    emit(gui::MouseUp, gui::ButtonLeft);
    passes(4);
  }
  // Opens the current classic board by a click at its middle, every other
  // safe cell directly, then clicks again, so the shell finds the win.
  void winClassicGame() {
    const game::minesweeperindex& game = app->currentGame();
    clickCell(game.totalwidth / 2, game.totalheight / 2);
    for (int gy = 0; gy < game.totalheight; ++gy) {
      for (int gx = 0; gx < game.totalwidth; ++gx) {
        game::cell& c = classicCell(gx, gy);
        if (!c.mine && !c.uncovered) c.parent->reveal(gx % 5, gy % 5);
      }
    }
    ASSERT_EQ(game.gameover, 0);
    fake.now += 5000;
    clickCell(game.totalwidth / 2, game.totalheight / 2);
    ASSERT_EQ(game.win, 1);
  }

  bool withColourTiles = true;
  WorkingDirectory directory;
  fake::FakeGui fake;
  std::unique_ptr<app::GameApp> app;
};

class ShellWithoutTilesTest : public ShellTest {
 protected:
  void SetUp() override {
    withColourTiles = false;
    ShellTest::SetUp();
  }
};

}  // namespace apptest
