#include "storage/read_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "support/file_kinds.h"
#include "support/scratch_folder.h"

namespace storage {
namespace {

using testsupport::FileKind;

const std::vector<unsigned char> someBytes = {1, 2, 3, 4, 5};

struct Expected {
  int error;  // 0: the bytes are read
  std::vector<unsigned char> bytes;
};

Expected expectedFor(FileKind kind) {
  switch (kind) {
    case FileKind::Regular:
    case FileKind::SymlinkToFile: return {0, someBytes};
    case FileKind::Empty: return {0, {}};
    case FileKind::Fifo:
    case FileKind::Device: return {EINVAL, {}};
    case FileKind::Folder: return {EISDIR, {}};
    case FileKind::DanglingSymlink: return {ENOENT, {}};
    case FileKind::Unreadable: return {EACCES, {}};
  }
  return {};
}

// A FIFO with no writer would block a plain open for ever; this test would hang.
TEST(ReadRegularFile, ReadsOnlyRegularFilesAndNeverBlocks) {
  for (const auto& [kind, name] : testsupport::allFileKinds()) {
    testsupport::ScratchFolder folder;
    const std::string path = folder / "file";
    testsupport::makeFileKind(kind, path, someBytes);
    const Expected expected = expectedFor(kind);
    const bool asExpected = testsupport::asUnprivilegedPlayer([&] {
      const ReadResult result = readRegularFile(path, 1024);
      return result.status.error == expected.error && result.bytes == expected.bytes;
    });
    EXPECT_TRUE(asExpected) << name;
  }
}

TEST(ReadRegularFile, TellsWhyItFailed) {
  testsupport::ScratchFolder folder;
  EXPECT_EQ(readRegularFile(folder / "missing", 10).status, Status::fromErrno(ENOENT));
  EXPECT_EQ(readRegularFile(folder.path().string(), 10).status, Status::fromErrno(EISDIR));
  ::mkfifo((folder / "fifo").c_str(), 0600);
  EXPECT_EQ(readRegularFile(folder / "fifo", 10).status, Status::notRegularFile());
}

TEST(ReadRegularFile, RefusesFilesOverTheLimit) {
  testsupport::ScratchFolder folder;
  const std::string path = folder / "file";
  std::vector<unsigned char> bytes(10000, 7);
  testsupport::writeBytes(path, bytes);
  EXPECT_EQ(readRegularFile(path, 9999).status.error, EFBIG);
  const ReadResult whole = readRegularFile(path, 10000);
  ASSERT_TRUE(whole.status.ok());
  EXPECT_EQ(whole.bytes, bytes);
  EXPECT_TRUE(readRegularFile(path, 0).bytes.empty());
}

}  // namespace
}  // namespace storage
