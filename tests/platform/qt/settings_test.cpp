#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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

TEST_F(Settings, AValueThatIsNotANumberGivesTheFallback) {
  std::filesystem::create_directories(home.path() / "minesweeper-orlendis");
  std::ofstream(home.path() / "minesweeper-orlendis" / "settings.ini") << "[General]\nzoom=large\n";
  EXPECT_EQ(gui_->readSetting("zoom", 2), 2);
}

}  // namespace
}  // namespace gui::testing
