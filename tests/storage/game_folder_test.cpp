#include "storage/game_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scratch_folder.h"

namespace storage {
namespace {

namespace fs = std::filesystem;

// A prefix with the installed layout, and a portable copy beside it.
class GameFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root.path() / "prefix/games");
    fs::create_directories(root.path() / "prefix/share/games/minesweeper-orlendis/data");
    fs::create_directories(root.path() / "unpacked/games/data");
  }
  fs::path at(const char* relative) const { return root.path() / relative; }
  testsupport::ScratchFolder root;
};

TEST_F(GameFolder, IsTheInstalledShareFolderOnlyForAnExecutableInAPrefixsGames) {
  const struct {
    const char* executable;
    const char* folder;
  } cases[] = {
      {"prefix/games/minesweeper-orlendis", "prefix/share/games/minesweeper-orlendis"},
      {"build/minesweeper-orlendis", "build"},
      // A copy unpacked into a folder called games, with no installed folder beside.
      {"unpacked/games/minesweeper-orlendis", "unpacked/games"},
      {"prefix/bin/minesweeper-orlendis", "prefix/bin"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gameFolder(at(c.executable)), at(c.folder)) << c.executable;
  }
}

TEST_F(GameFolder, OnlyTheInstalledLayoutCountsAsInstalled) {
  fs::create_directories(at("myshare/games/minesweeper-orlendis"));
  fs::create_directory_symlink(at("prefix/share/games/minesweeper-orlendis"), at("link"));
  const struct {
    const char* folder;
    bool installed;
  } cases[] = {
      {"prefix/share/games/minesweeper-orlendis", true},
      {"link", true},  // resolved first
      {"prefix/share/games/minesweeper-orlendis/data/..", true},
      {"unpacked/games", false},
      {"myshare/games/minesweeper-orlendis", false},
      {"prefix/share/games", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isInstalledGameFolder(at(c.folder)), c.installed) << c.folder;
  }
  EXPECT_FALSE(isInstalledGameFolder("/"));
  EXPECT_TRUE(isInstalledGameFolder("/usr/share/games/minesweeper-orlendis"));
}

}  // namespace
}  // namespace storage
