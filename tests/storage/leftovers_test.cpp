// Temporary files that a cut-short save left beside the game's own files go
// at start: all of a locked file's when no copy holds its lock, else only
// those an hour old; nothing that is not one of them.
#include "storage/leftovers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "support/file_kinds.h"
#include "support/scratch_folder.h"

namespace storage {
namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

class LeftoversTest : public ::testing::Test {
 protected:
  void make(const std::string& name, bool old = false) {
    testsupport::writeBytes(folder / name, {'x'});
    if (old) fs::last_write_time(folder / name, fs::file_time_type::clock::now() - std::chrono::hours(2));
  }
  std::vector<OwnFile> files() const {
    const std::string at = folder.path().string();
    return {{at, "records", true}, {at, "history", true}, {at, "settings.ini", false}};
  }
  testsupport::ScratchFolder folder;
};

TEST_F(LeftoversTest, OnlyLeftoversOfTheGamesOwnFilesGo) {
  make("records"), make("records.lock"), make("records.tmpA1b2C3");  // lock free: any age
  make("history.tmpZZZZZZ");                                         // no lock file: too young
  make("history.tmpYYYYYY", true);                                   // an hour old
  make("settings.ini.tmpQWERTY"), make("settings.ini.tmpOLDONE", true);
  make("records.tmpSHORT", true), make("records.tmp-a-b-c", true), make("other.tmpABCDEF", true);
  EXPECT_EQ(removeLeftovers(files()), 3u);
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"records", "records.lock", "history.tmpZZZZZZ",
                                                           "settings.ini.tmpQWERTY", "records.tmpSHORT",
                                                           "records.tmp-a-b-c", "other.tmpABCDEF"}));
}

TEST_F(LeftoversTest, AFileWhoseLockIsHeldKeepsItsYoungTemporaryFile) {
  make("records.lock"), make("records.tmpSAVING"), make("records.tmpOLDONE", true);
  const int held = ::open((folder / "records.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);  // another copy saving now
  EXPECT_EQ(removeLeftovers(files()), 1u);
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"records.lock", "records.tmpSAVING"}));
  ::close(held);
  EXPECT_EQ(removeLeftovers(files()), 1u);
}

TEST(Leftovers, TheGamesOwnFilesAreInItsFolders) {
  std::set<std::string> names;
  for (const OwnFile& file : ownFiles()) names.insert(file.name);
  EXPECT_EQ(names, (std::set<std::string>{"records", "last-game", "history", "config.dat", "settings.ini"}));
}

}  // namespace
}  // namespace storage
