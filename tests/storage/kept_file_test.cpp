#include "storage/kept_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "storage/atomic_write.h"
#include "support/file_kinds.h"
#include "support/processes.h"
#include "support/scratch_folder.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using testsupport::FileKind;

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }
std::string textOf(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Reads what an update finds and leaves the file as it is.
struct Finding {
  bool present = false;
  std::string text;
};
Outcome look(KeptFile& file, Finding& found, bool makeFolder = false) {
  return file.update(
      [&](const Contents& contents) {
        found = {contents.present, textOf(contents.bytes)};
        return Change::keep();
      },
      makeFolder);
}

class KeptFileTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name = "records") const { return folder / name; }
  testsupport::ScratchFolder folder;
  KeptFile file{folder.path().string(), "records", 64};
};

TEST_F(KeptFileTest, AnUpdateSeesTheFileAndReplacesOrRemovesIt) {
  Finding found;
  EXPECT_TRUE(look(file, found).status.ok());
  EXPECT_FALSE(found.present);
  EXPECT_TRUE(file.update([](const Contents&) { return Change::replace(bytesOf("one")); }, false).status.ok());
  EXPECT_TRUE(look(file, found).status.ok());
  EXPECT_TRUE(found.present);
  EXPECT_EQ(found.text, "one");
  EXPECT_TRUE(file.exists());
  EXPECT_TRUE(file.update([](const Contents&) { return Change::remove(); }, false).status.ok());
  EXPECT_FALSE(file.exists());
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"records.lock"}) << "the lock file stays, nothing else";
}

// Whatever cannot be read is moved aside before the change sees the file.
TEST_F(KeptFileTest, AFileThatCannotBeReadIsSetAsideFirst) {
  struct Case {
    FileKind kind;
    bool present;
    bool setAside;
  };
  const Case cases[] = {
      {FileKind::Regular, true, false},      {FileKind::Empty, true, false},
      {FileKind::SymlinkToFile, true, false}, {FileKind::DanglingSymlink, false, false},
      {FileKind::Folder, false, true},       {FileKind::Fifo, false, true},
  };
  for (const Case& c : cases) {
    testsupport::ScratchFolder scratch;
    KeptFile kept(scratch.path().string(), "records", 64);
    testsupport::makeFileKind(c.kind, scratch / "records", {'a'});
    Finding found;
    const Outcome outcome = look(kept, found);
    EXPECT_TRUE(outcome.status.ok()) << static_cast<int>(c.kind);
    EXPECT_EQ(found.present, c.present) << static_cast<int>(c.kind);
    EXPECT_EQ(outcome.damaged(), c.setAside) << static_cast<int>(c.kind);
    if (c.setAside) {
      EXPECT_EQ(outcome.asideAs, scratch / "records.damaged.1");
      EXPECT_TRUE(fs::exists(fs::symlink_status(scratch.path() / "records.damaged.1")));
      EXPECT_FALSE(kept.exists());
    }
  }
  testsupport::writeBytes(path(), std::vector<unsigned char>(65, 'x'));
  Finding found;
  const Outcome tooLarge = look(file, found);
  EXPECT_EQ(tooLarge.unreadable.error, EFBIG);
  EXPECT_FALSE(tooLarge.refused);
  EXPECT_FALSE(found.present);
}

// Damage the change finds: the file goes aside under a new number each time,
// an earlier copy is never replaced, and the change's new contents follow.
TEST_F(KeptFileTest, DamagedCopiesAreNumberedAndNeverReplaced) {
  testsupport::writeBytes(path("records.damaged.2"), {'o', 'l', 'd'});
  const auto damaged = [](const Contents& contents) {
    Change change = Change::replace(bytesOf("fresh"));
    change.setAside = contents.present;
    return change;
  };
  for (const char* text : {"first", "second", "third"}) {
    testsupport::writeBytes(path(), std::vector<unsigned char>(text, text + std::string(text).size()));
    const Outcome outcome = file.update(damaged, false);
    EXPECT_TRUE(outcome.status.ok()) << outcome.status.error;
    EXPECT_TRUE(outcome.refused);
    EXPECT_TRUE(outcome.unreadable.ok());
  }
  EXPECT_EQ(textOf(testsupport::readBytes(path("records.damaged.1"))), "first");
  EXPECT_EQ(textOf(testsupport::readBytes(path("records.damaged.2"))), "old");
  EXPECT_EQ(textOf(testsupport::readBytes(path("records.damaged.3"))), "second");
  EXPECT_EQ(textOf(testsupport::readBytes(path("records.damaged.4"))), "third");
  EXPECT_EQ(textOf(testsupport::readBytes(path())), "fresh");
}

TEST_F(KeptFileTest, NothingLargerThanTheReaderTakesIsWritten) {
  const std::vector<uint8_t> fits(64, 'a'), over(65, 'b');
  EXPECT_TRUE(file.replace(fits).status.ok());
  const Outcome replaced = file.replace(over);
  EXPECT_EQ(replaced.status.error, EFBIG);
  const Outcome updated = file.update([&](const Contents&) { return Change::replace(over); }, false);
  EXPECT_EQ(updated.status.error, EFBIG);
  const Outcome appended = file.append({{'c'}});
  EXPECT_EQ(appended.status.error, EFBIG);
  EXPECT_EQ(testsupport::readBytes(path()), fits);
}

TEST_F(KeptFileTest, AppendAddsAtTheEndAndMakesTheFileAndFolder) {
  KeptFile history(folder / "deep/er", "history", 64);
  EXPECT_TRUE(history.append(bytesOf("ab")).status.ok());
  EXPECT_TRUE(history.append(bytesOf("cd")).status.ok());
  EXPECT_EQ(textOf(testsupport::readBytes(folder / "deep/er/history")), "abcd");
  fs::remove(folder.path() / "deep/er/history");
  fs::create_directory(folder.path() / "deep/er/history");
  EXPECT_EQ(history.append(bytesOf("ef")).status.error, EISDIR);
}

TEST_F(KeptFileTest, AppendStartsANewOrEmptyFileWithItsHeaderOnly) {
  KeptFile history(folder.path(), "history", 64);
  EXPECT_TRUE(history.append(bytesOf("ab"), bytesOf("H:")).status.ok());
  EXPECT_TRUE(history.append(bytesOf("cd"), bytesOf("H:")).status.ok());
  EXPECT_EQ(textOf(testsupport::readBytes(folder / "history")), "H:abcd");
  fs::resize_file(folder.path() / "history", 0);
  EXPECT_TRUE(history.append(bytesOf("ef"), bytesOf("H:")).status.ok());
  EXPECT_EQ(textOf(testsupport::readBytes(folder / "history")), "H:ef");
}

// Only under the lock, which every writer of the file holds, is a fresh
// temporary file surely a leftover; without it only an old one is.
TEST_F(KeptFileTest, LeftoverTemporariesGoOnlyUnderTheLockOrWhenOld) {
  const auto plant = [&] {
    testsupport::writeBytes(path("records.tmpAb12Cd"), {'1'});
    testsupport::writeBytes(path("records.tmpOld123"), {'2'});
    fs::last_write_time(folder.path() / "records.tmpOld123", fs::file_time_type::clock::now() - std::chrono::hours(2));
  };
  plant();
  ASSERT_TRUE(writeFileAtomically(path(), bytesOf("x")).ok());
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"records", "records.tmpAb12Cd"}));
  plant();
  ASSERT_TRUE(file.replace(bytesOf("y")).status.ok());
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"records", "records.lock"}));
}

TEST(KeptFileFolder, AMissingFolderIsMadeOnlyForAWrite) {
  testsupport::ScratchFolder folder;
  KeptFile file(folder / "data/game", "records", 64);
  Finding found{true, ""};
  EXPECT_TRUE(look(file, found).status.ok());
  EXPECT_FALSE(found.present);
  EXPECT_FALSE(fs::exists(folder.path() / "data"));
  const Outcome unmade = file.update([](const Contents&) { return Change::replace(bytesOf("x")); }, false);
  EXPECT_EQ(unmade.status.error, ENOENT);
  EXPECT_FALSE(fs::exists(folder.path() / "data"));
  EXPECT_TRUE(file.update([](const Contents&) { return Change::replace(bytesOf("x")); }, true).status.ok());
  EXPECT_EQ(textOf(testsupport::readBytes(folder / "data/game/records")), "x");
}

TEST(KeptFileFolder, AFolderThatCannotBeMadeIsNamed) {
  testsupport::ScratchFolder folder;
  fs::create_directory(folder.path() / "shut");
  fs::permissions(folder.path() / "shut", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
  const std::string game = folder / "shut/game";
  EXPECT_TRUE(testsupport::asUnprivilegedPlayer([&] {
    KeptFile file(game, "records", 64);
    const Outcome outcome = file.replace(bytesOf("x"));
    return outcome.folderWrong && outcome.culprit == game && outcome.status.error == EACCES;
  }));
}

// When the folder is what is wrong, the player is told about the folder: no
// file is read, set aside or written.
TEST(KeptFileFolder, AWrongFolderIsNamedAndNothingIsTouched) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    Status status;
  };
  const Case cases[] = {
      {"a file", [](const fs::path& p) { testsupport::writeBytes(p, {'x'}); }, Status::notAFolder()},
      {"a FIFO", [](const fs::path& p) { testsupport::makeFileKind(FileKind::Fifo, p, {}); }, Status::notAFolder()},
      {"a loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, Status::fromErrno(ELOOP)},
      {"a dangling link", [](const fs::path& p) { fs::create_symlink("/nowhere/at/all", p); },
       Status::linkToNowhere("/nowhere/at/all")},
  };
  for (const Case& c : cases) {
    testsupport::ScratchFolder folder;
    const fs::path dataHome = folder.path() / "share";
    c.make(dataHome);
    const std::set<std::string> before = namesIn(folder.path());
    KeptFile file((dataHome / "game").string(), "records", 64);
    bool changeRan = false;
    const auto change = [&](const Contents&) {
      changeRan = true;
      return Change::replace(bytesOf("x"));
    };
    for (const Outcome& outcome : {file.update(change, true), file.replace(bytesOf("x")), file.append(bytesOf("x"))}) {
      EXPECT_TRUE(outcome.folderWrong) << c.what;
      EXPECT_EQ(outcome.culprit, dataHome.string()) << c.what;
      EXPECT_EQ(outcome.status, c.status) << c.what;
      EXPECT_FALSE(outcome.damaged()) << c.what;
    }
    EXPECT_FALSE(changeRan) << c.what;
    EXPECT_EQ(namesIn(folder.path()), before) << c.what;
  }
}

// Two running copies change one file 100 times each: with the lock, no
// change is lost, however their turns fall.
TEST(KeptFileCopies, TwoCopiesNeverLoseEachOthersChanges) {
  testsupport::ScratchFolder folder;
  constexpr int changes = 100;
  const bool allWell = testsupport::inProcessesAtOnce(2, [&](int copy) {
    KeptFile counter(folder.path().string(), "counter", 64);
    KeptFile history(folder.path().string(), "history", 4096);
    const std::vector<uint8_t> entry(8, static_cast<uint8_t>('a' + copy));
    for (int i = 0; i < changes; ++i) {
      const Outcome counted = counter.update(
          [](const Contents& found) {
            const int count = found.present ? std::stoi(textOf(found.bytes)) : 0;
            return Change::replace(bytesOf(std::to_string(count + 1)));
          },
          true);
      if (!counted.status.ok() || !history.append(entry).status.ok()) return false;
    }
    return true;
  });
  EXPECT_TRUE(allWell);
  EXPECT_EQ(textOf(testsupport::readBytes(folder / "counter")), std::to_string(2 * changes));
  const std::string entries = textOf(testsupport::readBytes(folder / "history"));
  ASSERT_EQ(entries.size(), 2u * changes * 8);
  for (std::size_t at = 0; at < entries.size(); at += 8) {
    EXPECT_EQ(entries.substr(at, 8), std::string(8, entries[at])) << "an entry torn at " << at;
  }
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"counter", "counter.lock", "history", "history.lock"}));
}

// Saves that take no lock (the options file) must not remove each other's
// temporary files either.
TEST(KeptFileCopies, UnlockedSavesOfOneFileAllSucceed) {
  testsupport::ScratchFolder folder;
  const std::string path = folder / "config.dat";
  const bool allWell = testsupport::inProcessesAtOnce(2, [&](int copy) {
    const std::vector<uint8_t> bytes(28, static_cast<uint8_t>(copy));
    for (int i = 0; i < 500; ++i) {
      if (!writeFileAtomically(path, bytes).ok()) return false;
    }
    return true;
  });
  EXPECT_TRUE(allWell);
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"config.dat"});
}

}  // namespace
}  // namespace storage
