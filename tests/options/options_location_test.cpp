// Where the options live: beside the game when its data/ folder is writable
// and the copy is not installed, else in the player's XDG config folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "options/options.h"
#include "support/file_kinds.h"
#include "support/scratch_folder.h"

namespace settings {
namespace {

namespace fs = std::filesystem;
using testsupport::readBytes;
using testsupport::writeBytes;

std::vector<unsigned char> littleEndian(const std::vector<int32_t>& values) {
  std::vector<unsigned char> bytes;
  for (int32_t v : values) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i)));
  }
  return bytes;
}

// The game's folder as the working directory, and a config home of its own.
class OptionsLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDirectory = fs::current_path();
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) previousConfigHome = old;
    fs::current_path(game.path());
    fs::create_directory("data");
    configHome = game / "home-config";
    ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    perUserFile = configHome + "/minesweeper-orlendis/config.dat";
  }
  void TearDown() override {
    fs::current_path(previousDirectory);
    if (previousConfigHome.empty()) ::unsetenv("XDG_CONFIG_HOME");
    else ::setenv("XDG_CONFIG_HOME", previousConfigHome.c_str(), 1);
  }

  Options options;
  testsupport::ScratchFolder game;
  fs::path previousDirectory;
  std::string previousConfigHome, configHome, perUserFile;
};

TEST_F(OptionsLocation, AWritableDataFolderKeepsTheOptionsBesideTheGame) {
  fs::create_directories(fs::path(perUserFile).parent_path());
  writeBytes(perUserFile, littleEndian({1, 1, 1, 1, 1, 1, 1}));
  writeBytes("data/config.dat", littleEndian({0, 2, 0, 0, 1, 0, 0}));
  loadOptions(options);
  EXPECT_EQ(options, (Options{0, 2, 0, 0, 1, 0, 0}));
  options.hideTimerHud = 1;
  ASSERT_TRUE(saveOptions(options).ok());
  EXPECT_EQ(readBytes("data/config.dat"), littleEndian({0, 2, 1, 0, 1, 0, 0}));
  EXPECT_EQ(readBytes(perUserFile), littleEndian({1, 1, 1, 1, 1, 1, 1}));
}

// data/ belongs to root, as in an installed copy: the shipped file gives the
// first values, the player's own file keeps the changes and wins from then on.
TEST_F(OptionsLocation, AnInstalledCopyKeepsTheOptionsPerUser) {
  writeBytes("data/config.dat", littleEndian({0, 2, 0, 0, 1, 0, 0}));
  fs::permissions("data", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  const std::string file = perUserFile;
  EXPECT_TRUE(testsupport::asUnprivilegedPlayer([&] {
    loadOptions(options);
    if (options != Options{0, 2, 0, 0, 1, 0, 0}) return false;
    options.hideTimerHud = 1;
    if (!saveOptions(options).ok() || readBytes(file) != littleEndian({0, 2, 1, 0, 1, 0, 0})) return false;
    options = Options{};
    loadOptions(options);
    return options == Options{0, 2, 1, 0, 1, 0, 0};
  }));
  EXPECT_EQ(readBytes("data/config.dat"), littleEndian({0, 2, 0, 0, 1, 0, 0}));
  fs::permissions("data", fs::perms::owner_all);
}

// An installed copy's folder, which root could write: the shipped file is only
// read, and the options go to the player's config home all the same.
TEST_F(OptionsLocation, AnInstalledCopyNeverWritesIntoItsFolderEvenWhenItCould) {
  const fs::path installed = game.path() / "usr/share/games/minesweeper-orlendis";
  fs::create_directories(installed / "data");
  fs::current_path(installed);
  writeBytes("data/config.dat", littleEndian({1, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(optionsSavePath(), perUserFile);
  loadOptions(options);
  EXPECT_EQ(options, (Options{1, 0, 0, 0, 1, 0, 0}));
  options.scrollSpeed = 1;
  ASSERT_TRUE(saveOptions(options).ok());
  EXPECT_EQ(readBytes(perUserFile), littleEndian({1, 1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(readBytes("data/config.dat"), littleEndian({1, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(std::distance(fs::directory_iterator("data"), fs::directory_iterator()), 1);
}

TEST_F(OptionsLocation, WithoutADataFolderTheFolderIsCreatedOnTheFirstSave) {
  fs::remove("data");
  EXPECT_EQ(optionsSavePath(), perUserFile);
  loadOptions(options);
  EXPECT_EQ(options, Options{});
  options.scrollSpeed = 3;
  ASSERT_TRUE(saveOptions(options).ok());
  EXPECT_EQ(readBytes(perUserFile), littleEndian({0, 3, 0, 0, 1, 0, 0}));
  EXPECT_FALSE(fs::exists("data"));
}

TEST_F(OptionsLocation, AFailedSaveTellsWhy) {
  fs::remove("data");
  writeBytes(configHome, {1});
  const storage::Status status = saveOptions(options);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.error, ENOTDIR);
}

}  // namespace
}  // namespace settings
