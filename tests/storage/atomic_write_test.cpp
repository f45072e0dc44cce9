#include "storage/atomic_write.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>

#include "support/file_kinds.h"
#include "support/scratch_folder.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using testsupport::FileKind;
using testsupport::readBytes;

const std::vector<unsigned char> oldBytes = {1, 1, 1};
const std::vector<unsigned char> newBytes = {9, 8, 7, 6};

Status write(const std::string& path, const std::vector<unsigned char>& bytes = newBytes) {
  return writeFileAtomically(path, std::span<const uint8_t>(bytes.data(), bytes.size()));
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

mode_t modeOf(const std::string& path) {
  struct stat info{};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

class UmaskScope {
 public:
  explicit UmaskScope(mode_t mask) : previous_(::umask(mask)) {}
  ~UmaskScope() { ::umask(previous_); }

 private:
  mode_t previous_;
};

struct WriteCase {
  FileKind kind;
  int error;                      // 0: the new bytes land in `written`
  const char* written;            // the file that then holds them
  std::set<std::string> after;    // the folder's names afterwards
};

// The kinds a kept file can meet, as "file" in an otherwise empty folder.
TEST(WriteFileAtomically, TreatsEachKindOfTargetSafely) {
  const WriteCase cases[] = {
      {FileKind::Regular, 0, "file", {"file"}},
      {FileKind::Empty, 0, "file", {"file"}},
      {FileKind::SymlinkToFile, 0, "target-of-file", {"file", "target-of-file"}},
      {FileKind::DanglingSymlink, 0, "target-of-file", {"file", "target-of-file"}},
      {FileKind::Folder, EISDIR, nullptr, {"file"}},
      {FileKind::Fifo, EINVAL, nullptr, {"file"}},
      {FileKind::Device, EINVAL, nullptr, {"file"}},
  };
  for (const WriteCase& c : cases) {
    testsupport::ScratchFolder folder;
    testsupport::makeFileKind(c.kind, folder / "file", oldBytes);
    const Status status = write(folder / "file");
    EXPECT_EQ(status.error, c.error) << static_cast<int>(c.kind);
    EXPECT_EQ(namesIn(folder.path()), c.after) << static_cast<int>(c.kind);
    if (c.written) {
      EXPECT_EQ(readBytes(folder / c.written), newBytes) << static_cast<int>(c.kind);
    }
  }
}

TEST(WriteFileAtomically, ALinkStaysALinkToTheUpdatedTarget) {
  testsupport::ScratchFolder folder;
  fs::create_directory(folder.path() / "dotfiles");
  testsupport::writeBytes(folder / "dotfiles/config.dat", oldBytes);
  fs::create_symlink("dotfiles/config.dat", folder.path() / "config.dat");
  ASSERT_TRUE(write(folder / "config.dat").ok());
  EXPECT_TRUE(fs::is_symlink(folder.path() / "config.dat"));
  EXPECT_EQ(readBytes(folder / "dotfiles/config.dat"), newBytes);
  EXPECT_EQ(namesIn(folder.path() / "dotfiles"), std::set<std::string>{"config.dat"});
}

TEST(WriteFileAtomically, AReadOnlyFileIsNotReplaced) {
  testsupport::ScratchFolder folder;
  const std::string path = folder / "config.dat";
  testsupport::writeBytes(path, oldBytes);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const Status status = write(path);
  EXPECT_EQ(status, Status::fromErrno(EACCES));
  EXPECT_EQ(readBytes(path), oldBytes);
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"config.dat"});
}

TEST(WriteFileAtomically, NewFilesTakeTheUmaskAndOldFilesKeepTheirMode) {
  testsupport::ScratchFolder folder;
  {
    UmaskScope mask(027);
    ASSERT_TRUE(write(folder / "new").ok());
  }
  EXPECT_EQ(modeOf(folder / "new"), 0640u);
  {
    UmaskScope mask(0);
    ASSERT_TRUE(write(folder / "open").ok());
  }
  EXPECT_EQ(modeOf(folder / "open"), 0666u);
  testsupport::writeBytes(folder / "kept", oldBytes);
  fs::permissions(folder.path() / "kept", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(write(folder / "kept").ok());
  EXPECT_EQ(modeOf(folder / "kept"), 0600u);
}

TEST(WriteFileAtomically, RemovesTheTemporaryFilesOfInterruptedWrites) {
  testsupport::ScratchFolder folder;
  for (const char* name : {"config.dat.tmpAb12Cd", "config.dat.tmpzzzzzz", "config.dat.tmp", "config.dat.tmpabc",
                           "other.dat.tmpAb12Cd", "config.dat.tmpAb12Cd.keep"}) {
    testsupport::writeBytes(folder / name, oldBytes);
  }
  fs::create_directory(folder.path() / "config.dat.tmpFolder");
  ASSERT_TRUE(writeFileAtomically(folder / "config.dat", newBytes, Leftovers::All).ok());
  EXPECT_EQ(namesIn(folder.path()),
            (std::set<std::string>{"config.dat", "config.dat.tmp", "config.dat.tmpabc", "other.dat.tmpAb12Cd",
                                   "config.dat.tmpAb12Cd.keep", "config.dat.tmpFolder"}));
}

// With the signal ignored, a file-size limit makes the write fail like a full disk.
TEST(WriteFileAtomically, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
  testsupport::ScratchFolder folder;
  const std::string path = folder / "config.dat";
  testsupport::writeBytes(path, oldBytes);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  tight.rlim_cur = 2;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  const Status status = write(path);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(status, Status::fromErrno(EFBIG));
  EXPECT_EQ(readBytes(path), oldBytes);
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"config.dat"});
}

TEST(WriteFileAtomically, AMissingFolderFailsAndCreatesNothing) {
  testsupport::ScratchFolder folder;
  const Status status = write(folder / "absent/config.dat");
  EXPECT_EQ(status.error, ENOENT);
  EXPECT_TRUE(namesIn(folder.path()).empty());
}

TEST(WriteFileAtomically, AFolderThePlayerCannotWriteFailsWithTheReason) {
  testsupport::ScratchFolder folder;
  fs::create_directory(folder.path() / "data");
  fs::permissions(folder.path() / "data", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
  EXPECT_TRUE(testsupport::asUnprivilegedPlayer([&] {
    const Status status = write(folder / "data/config.dat");
    return status == Status::fromErrno(EACCES);
  }));
  EXPECT_TRUE(namesIn(folder.path() / "data").empty());
}

}  // namespace
}  // namespace storage
