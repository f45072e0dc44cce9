#include "platform/gfx/image_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "platform/gfx/embedded_files.h"
#include "support/file_kinds.h"
#include "support/png_writer.h"
#include "support/scratch_folder.h"

namespace gfx {
namespace {

// Registered bytes must outlive the run, like the generated arrays do.
const std::vector<uint8_t>& keep(std::vector<uint8_t> bytes) {
  static std::vector<std::vector<uint8_t>> kept;
  kept.reserve(64);
  kept.push_back(std::move(bytes));
  return kept.back();
}

void embed(const std::string& name, std::vector<uint8_t> bytes) {
  const auto& kept = keep(std::move(bytes));
  registerEmbeddedFile(name, kept.data(), kept.size());
}

// A 7 x 4 sheet of 2 x 2 cells (3 columns, 2 rows, one spare column of pixels);
// cell c is filled with colour 0xFF0000c0 + c, except cell 0 which is black.
std::vector<uint32_t> sheetPixels() {
  std::vector<uint32_t> pixels(28, 0xFFFFFFFF);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) {
      const int cell = y / 2 * 3 + x / 2;
      pixels[static_cast<std::size_t>(y) * 7 + x] = cell == 0 ? 0xFF000000 : 0xFF0000C0 + static_cast<uint32_t>(cell);
    }
  return pixels;
}

TEST(LoadAnimImage, CutsFramesLeftToRightThenTopToBottom) {
  embed("test-sheet.bmp", gfxtest::makeBmp(gfxtest::bmpFields(7, 4, 24), sheetPixels()));
  const auto sheet = loadAnimImage("test-sheet.bmp", 2, 2, 1, 5);
  ASSERT_TRUE(sheet.has_value());
  ASSERT_EQ(sheet->frames(), 5);
  ASSERT_EQ(sheet->width(), 2);
  ASSERT_EQ(sheet->height(), 2);
  for (int f = 0; f < 5; ++f)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sheet->frame(f)[i], 0xFF0000C0u + static_cast<uint32_t>(f + 1)) << f;
}

TEST(LoadAnimImage, MasksPureBlack) {
  embed("test-sheet-black.bmp", gfxtest::makeBmp(gfxtest::bmpFields(7, 4, 24), sheetPixels()));
  const auto sheet = loadAnimImage("test-sheet-black.bmp", 2, 2, 0, 6);
  ASSERT_TRUE(sheet.has_value());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(sheet->frame(0)[i], 0u);
  EXPECT_EQ(sheet->frame(1)[0], 0xFF0000C1u);
}

TEST(LoadAnimImage, FailsWithTooFewCellsOrBadArguments) {
  embed("test-sheet-small.bmp", gfxtest::makeBmp(gfxtest::bmpFields(7, 4, 24), sheetPixels()));
  const int args[][4] = {{2, 2, 0, 7}, {2, 2, 5, 2}, {8, 2, 0, 1}, {2, 5, 0, 1}, {0, 2, 0, 1},
                         {2, 2, -1, 2}, {2, 2, 0, 0}, {2, 2, 0x7FFFFFFF, 0x7FFFFFFF}, {-2, -2, 0, 1}};
  for (const auto& a : args)
    EXPECT_FALSE(loadAnimImage("test-sheet-small.bmp", a[0], a[1], a[2], a[3]).has_value())
        << a[0] << " " << a[1] << " " << a[2] << " " << a[3];
  EXPECT_TRUE(loadAnimImage("test-sheet-small.bmp", 2, 2, 0, 6).has_value());
  EXPECT_TRUE(loadAnimImage("test-sheet-small.bmp", 7, 4, 0, 1).has_value());
  EXPECT_FALSE(loadAnimImage("no-such-sheet.bmp", 2, 2, 0, 1).has_value());
}

class DiskFile : public ::testing::Test {
 protected:
  void write(const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void TearDown() override { std::filesystem::remove(path); }
  std::string path = (std::filesystem::temp_directory_path() /
                      ("gfx_loader_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png"))
                         .string();
};

TEST_F(DiskFile, LoadImageReadsAPngFromDiskAsOneMaskedFrame) {
  const Pixel pixels[4] = {0xFF000000, 0xFF808080, 0x80FFFFFF, 0xFF000001};
  write(testsupport::encodePng(pixels, 2, 2));
  const auto image = loadImage(path);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->frames(), 1);
  const Pixel expected[4] = {0, 0xFF808080, 0x80FFFFFF, 0xFF000001};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(image->frame(0)[i], expected[i]);
}

TEST_F(DiskFile, ReadFileHonoursTheSizeLimit) {
  write({1, 2, 3, 4, 5});
  EXPECT_EQ(readFile(path)->size(), 5u);
  EXPECT_TRUE(readFile(path, 5).has_value());
  EXPECT_FALSE(readFile(path, 4).has_value());
}

TEST_F(DiskFile, EmbeddedFilesComeBeforeDisk) {
  write({1, 2, 3});
  embed(path, {9});
  EXPECT_EQ(*readFile(path), std::vector<uint8_t>{9});
}

TEST(ReadFile, MissingOrNotAFileIsEmpty) {
  EXPECT_FALSE(readFile("/no/such/file.bmp").has_value());
  EXPECT_FALSE(readFile(std::filesystem::temp_directory_path().string()).has_value());
  EXPECT_FALSE(readFile("").has_value());
  EXPECT_FALSE(loadImage("/no/such/file.png").has_value());
}

// A file on disk is read only when it is a regular file (or a link to one);
// a FIFO fails at once instead of blocking, a device is not read for ever.
TEST(ReadFile, OnlyRegularFilesAreReadFromDisk) {
  using testsupport::FileKind;
  const std::vector<unsigned char> bytes = {4, 5, 6};
  for (const auto& [kind, name] : testsupport::allFileKinds()) {
    testsupport::ScratchFolder folder;
    const std::string path = folder / "tiles.bmp";
    testsupport::makeFileKind(kind, path, bytes);
    std::optional<std::vector<uint8_t>> expected;
    if (kind == FileKind::Regular || kind == FileKind::SymlinkToFile) expected.emplace(bytes.begin(), bytes.end());
    if (kind == FileKind::Empty) expected.emplace();
    EXPECT_TRUE(testsupport::asUnprivilegedPlayer([&] { return readFile(path) == expected; })) << name;
  }
}

TEST(ReadFile, EmbeddedSizeLimitAndEmptyFiles) {
  embed("test-empty.bin", {});
  EXPECT_TRUE(readFile("test-empty.bin").has_value());
  EXPECT_TRUE(readFile("test-empty.bin")->empty());
  embed("test-three.bin", {1, 2, 3});
  EXPECT_FALSE(readFile("test-three.bin", 2).has_value());
  EXPECT_FALSE(loadImage("test-three.bin").has_value());
}

}  // namespace
}  // namespace gfx
