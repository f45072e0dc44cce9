#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "storage/folders.h"
#include "storage/xdg_paths.h"
#include "support/file_kinds.h"
#include "support/scratch_folder.h"

namespace storage {
namespace {

namespace fs = std::filesystem;

// Sets or clears a variable for one scope.
class EnvironmentScope {
 public:
  EnvironmentScope(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~EnvironmentScope() {
    if (previous_) ::setenv(name_, previous_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

TEST(XdgPaths, FollowTheVariablesWhenAbsoluteElseTheHomeFolder) {
  struct Case {
    const char* config;
    const char* data;
    std::string expectedConfig, expectedData;
  };
  const Case cases[] = {
      {"/x/conf", "/x/share", "/x/conf", "/x/share"},
      {nullptr, nullptr, "/home/p/.config", "/home/p/.local/share"},
      {"", "", "/home/p/.config", "/home/p/.local/share"},
      {"relative/conf", "relative", "/home/p/.config", "/home/p/.local/share"},
  };
  EnvironmentScope home("HOME", "/home/p");
  for (const Case& c : cases) {
    EnvironmentScope config("XDG_CONFIG_HOME", c.config);
    EnvironmentScope data("XDG_DATA_HOME", c.data);
    EXPECT_EQ(configHome(), c.expectedConfig);
    EXPECT_EQ(dataHome(), c.expectedData);
    EXPECT_EQ(appConfigFolder(), c.expectedConfig + "/minesweeper-orlendis");
    EXPECT_EQ(appDataFolder(), c.expectedData + "/minesweeper-orlendis");
  }
}

// Without HOME (a service, `env -i`), not "/.config" but the user's own home.
TEST(XdgPaths, WithoutHomeThePasswordDatabaseGivesTheHomeFolder) {
  const passwd* entry = ::getpwuid(::getuid());
  ASSERT_NE(entry, nullptr);
  const std::string home = entry->pw_dir;
  EnvironmentScope config("XDG_CONFIG_HOME", nullptr);
  EnvironmentScope data("XDG_DATA_HOME", nullptr);
  for (const char* unsetOrEmpty : {static_cast<const char*>(nullptr), ""}) {
    EnvironmentScope noHome("HOME", unsetOrEmpty);
    EXPECT_EQ(appConfigFolder(), home + "/.config/minesweeper-orlendis");
    EXPECT_EQ(appDataFolder(), home + "/.local/share/minesweeper-orlendis");
  }
}

TEST(MakeDirectories, CreatesPrivateFoldersAndAcceptsExistingOnes) {
  testsupport::ScratchFolder folder;
  const std::string deep = folder / "a/b/c";
  ASSERT_TRUE(makeDirectories(deep).ok());
  ASSERT_TRUE(makeDirectories(deep).ok());
  EXPECT_TRUE(fs::is_directory(deep));
  struct stat info{};
  ::stat(deep.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(MakeDirectories, AFileInTheWayFails) {
  testsupport::ScratchFolder folder;
  testsupport::writeBytes(folder / "a", {1});
  EXPECT_EQ(makeDirectories(folder / "a/b").error, ENOTDIR);
  EXPECT_EQ(makeDirectories(folder / "a").error, ENOTDIR);
}

TEST(IsWritableFolder, OnlyFoldersThePlayerMayWriteCount) {
  testsupport::ScratchFolder folder;
  testsupport::writeBytes(folder / "file", {1});
  fs::create_directory(folder.path() / "locked");
  fs::permissions(folder.path() / "locked", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  EXPECT_TRUE(isWritableFolder(folder.path().string()));
  EXPECT_FALSE(isWritableFolder(folder / "file"));
  EXPECT_FALSE(isWritableFolder(folder / "missing"));
  EXPECT_TRUE(testsupport::asUnprivilegedPlayer([&] { return !isWritableFolder(folder / "locked"); }));
}

}  // namespace
}  // namespace storage
