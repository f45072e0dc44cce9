#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "qt_fixture.h"
#include "support/scratch_folder.h"

namespace gui::testing {
namespace {

// Each test runs in a process of its own, so the config home set here is the
// one Qt first sees.
class Settings : public QtGuiTest {
 protected:
  void SetUp() override {
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    QtGuiTest::SetUp();
  }
  testsupport::ScratchFolder home;
};

TEST_F(Settings, AreKeptInTheConfigHomeAndReadBack) {
  EXPECT_EQ(gui_->readSetting("zoom", 1), 1);
  gui_->writeSetting("zoom", 3);
  EXPECT_EQ(gui_->readSetting("zoom", 1), 3);
  EXPECT_TRUE(std::filesystem::exists(home.path() / "minesweeper-orlendis" / "settings.ini"));
}

// The game's XDG rules, not Qt's: a relative XDG_CONFIG_HOME is ignored, so
// nothing lands in a folder of that name below the working directory.
TEST_F(Settings, ARelativeConfigHomeIsIgnoredForTheHomeFolder) {
  const std::filesystem::path previous = std::filesystem::current_path();
  const std::string previousHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  std::filesystem::current_path(home.path());
  ::setenv("HOME", home.path().c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", "rel-config", 1);
  gui_->writeSetting("zoom", 2);
  EXPECT_TRUE(std::filesystem::exists(home.path() / ".config" / "minesweeper-orlendis" / "settings.ini"));
  EXPECT_FALSE(std::filesystem::exists(home.path() / "rel-config"));
  std::filesystem::current_path(previous);
  ::setenv("HOME", previousHome.c_str(), 1);
}

TEST_F(Settings, AValueThatIsNotANumberGivesTheFallback) {
  std::filesystem::create_directories(home.path() / "minesweeper-orlendis");
  std::ofstream(home.path() / "minesweeper-orlendis" / "settings.ini") << "[General]\nzoom=large\n";
  EXPECT_EQ(gui_->readSetting("zoom", 2), 2);
}

// A FIFO where the file belongs would block a plain open for ever: it is set
// aside, the player is told once, and the usual settings apply.
TEST_F(Settings, AFifoInPlaceOfTheFileIsSetAsideWithAWord) {
  const std::filesystem::path folder = home.path() / "minesweeper-orlendis";
  std::filesystem::create_directories(folder);
  ASSERT_EQ(::mkfifo((folder / "settings.ini").c_str(), 0600), 0);
  int told = 0;
  QString text;
  const auto answer = [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++told;
      text = box->text();
      box->accept();
    }
  };
  QTimer::singleShot(0, answer);
  EXPECT_EQ(gui_->readSetting("zoom", 2), 2);
  EXPECT_EQ(gui_->readTextSetting("theme", "classic"), "classic");
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(text.contains("set aside")) << text.toStdString();
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "settings.ini.damaged.1"));
  gui_->writeSetting("zoom", 3);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "settings.ini"));
  EXPECT_EQ(gui_->readSetting("zoom", 1), 3);
}

}  // namespace
}  // namespace gui::testing
