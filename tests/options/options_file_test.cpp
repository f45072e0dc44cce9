#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "options/options.h"
#include "support/file_kinds.h"

namespace settings {
namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> littleEndian(const std::vector<int32_t>& values) {
  std::vector<unsigned char> bytes;
  for (int32_t v : values) {
    const auto bits = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(bits >> (8 * i)));
  }
  return bytes;
}

class OptionsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("options_test_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    path = (dir / "data" / "config.dat").string();
    options = Options{};
  }
  void TearDown() override {
    fs::permissions(dir / "data", fs::perms::owner_all);
    fs::remove_all(dir);
    options = Options{};
  }

  void write(const std::vector<unsigned char>& bytes) const {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<unsigned char> read() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<fs::path> filesInData() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir / "data")) found.push_back(entry.path().filename());
    return found;
  }

  fs::path dir;
  std::string path;
  Options options;
};

TEST_F(OptionsFile, WithoutAFileTheDefaultsStay) {
  loadOptions(options, path);
  EXPECT_EQ(options, (Options{0, 0, 0, 0, 1, 0, 0}));
}

struct LoadCase {
  const char* name;
  std::vector<unsigned char> bytes;
  Options expected;
};

TEST_F(OptionsFile, LoadingTakesWholeValuesInTheirRanges) {
  auto bytes = [](std::vector<int32_t> values, std::vector<unsigned char> extra = {}) {
    auto out = littleEndian(values);
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
  };
  const LoadCase cases[] = {
      {"24 bytes", bytes({1, 3, 1, 1, 0, 1}), {1, 3, 1, 1, 0, 1, 0}},
      {"28 bytes", bytes({1, 2, 0, 1, 0, 1, 1}), {1, 2, 0, 1, 0, 1, 1}},
      {"longer", bytes({0, 1, 1, 0, 1, 0, 1, 7, 7}), {0, 1, 1, 0, 1, 0, 1}},
      {"partial seventh", bytes({1, 1, 1, 1, 0, 1}, {1, 0, 0}), {1, 1, 1, 1, 0, 1, 0}},
      {"short", bytes({1, 2}, {1, 0}), {1, 2, 0, 0, 1, 0, 0}},
      {"empty", {}, {0, 0, 0, 0, 1, 0, 0}},
      {"out of range", bytes({2, 4, -1, 5, 7, INT32_MIN, INT32_MAX}), {0, 0, 0, 0, 1, 0, 0}},
      {"edges of the ranges", bytes({0, 3, 0, 0, 1, 0, 0}), {0, 3, 0, 0, 1, 0, 0}},
      {"little endian", bytes({0x00000001, 0x00000100}), {1, 0, 0, 0, 1, 0, 0}},
  };
  for (const LoadCase& c : cases) {
    options = Options{};
    write(c.bytes);
    loadOptions(options, path);
    EXPECT_EQ(options, c.expected) << c.name;
  }
}

TEST_F(OptionsFile, SavingWritesTwentyEightLittleEndianBytes) {
  ASSERT_TRUE(saveOptions(options, path).ok());
  EXPECT_EQ(read(), littleEndian({0, 0, 0, 0, 1, 0, 0}));
  options = Options{1, 3, 1, 0, 0, 1, 1};
  ASSERT_TRUE(saveOptions(options, path).ok());
  EXPECT_EQ(read(), littleEndian({1, 3, 1, 0, 0, 1, 1}));
  EXPECT_EQ(filesInData(), std::vector<fs::path>{"config.dat"});
  const Options saved = options;
  options = Options{};
  loadOptions(options, path);
  EXPECT_EQ(options, saved);
}

TEST_F(OptionsFile, SavingIntoAMissingDirectoryFailsAndCreatesNothing) {
  const std::string missing = (dir / "absent" / "config.dat").string();
  EXPECT_FALSE(saveOptions(options, missing).ok());
  EXPECT_FALSE(fs::exists(dir / "absent"));
}

TEST_F(OptionsFile, AFailedSaveLeavesTheOldFileWhole) {
  options = Options{1, 2, 1, 1, 0, 1, 1};
  ASSERT_TRUE(saveOptions(options, path).ok());
  const auto before = read();
  fs::permissions(dir / "data", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
  options = Options{};
  const std::string file = path;
  EXPECT_TRUE(testsupport::asUnprivilegedPlayer([&] { return saveOptions(options, file).error == EACCES; }));
  fs::permissions(dir / "data", fs::perms::owner_all);
  EXPECT_EQ(read(), before);
  EXPECT_EQ(filesInData(), std::vector<fs::path>{"config.dat"});
}

// A file-size limit makes the write itself fail part way, as a full disk would.
TEST_F(OptionsFile, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
  options = Options{1, 2, 1, 1, 0, 1, 1};
  ASSERT_TRUE(saveOptions(options, path).ok());
  const auto before = read();
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  tight.rlim_cur = 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  options = Options{};
  const bool stored = saveOptions(options, path).ok();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(stored);
  EXPECT_EQ(read(), before);
  EXPECT_EQ(filesInData(), std::vector<fs::path>{"config.dat"});
}

// The target is a directory: the temporary file is written, the rename fails.
TEST_F(OptionsFile, AFailedRenameRemovesTheTemporaryFile) {
  fs::create_directories(path);
  EXPECT_FALSE(saveOptions(options, path).ok());
  EXPECT_EQ(filesInData(), std::vector<fs::path>{"config.dat"});
  EXPECT_TRUE(fs::is_directory(path));
}

// Only a regular file (or a link to one) is read; anything else keeps the
// defaults at once, without blocking on a FIFO or reading a device for ever.
TEST_F(OptionsFile, OnlyRegularFilesAreRead) {
  using testsupport::FileKind;
  const Options stored{1, 2, 1, 0, 0, 1, 1};
  for (const auto& [kind, name] : testsupport::allFileKinds()) {
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    fs::permissions(dir, fs::perms::all);
    fs::permissions(dir / "data", fs::perms::all);
    testsupport::makeFileKind(kind, path, littleEndian({1, 2, 1, 0, 0, 1, 1}));
    const bool readable = kind == FileKind::Regular || kind == FileKind::SymlinkToFile;
    const Options expected = readable ? stored : Options{};
    const std::string file = path;
    EXPECT_TRUE(testsupport::asUnprivilegedPlayer([&] {
      options = Options{};
      loadOptions(options, file);
      return options == expected;
    })) << name;
  }
}

}  // namespace
}  // namespace settings
