#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render_fixture.h"
#include "support/file_kinds.h"
#include "support/scratch_folder.h"

namespace render_test {
namespace {

// A 24-bit bottom-up BMP of w x h grey pixels; `claimedHeight` lets the
// header lie about the size.
std::vector<uint8_t> greyBmp(int w, int h, int32_t claimedHeight) {
  const uint32_t stride = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = stride * static_cast<uint32_t>(h);
  std::vector<uint8_t> out;
  auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  out.push_back('B');
  out.push_back('M');
  put(54 + pixelBytes, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<uint32_t>(w), 4);
  put(static_cast<uint32_t>(claimedHeight), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(pixelBytes, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  out.insert(out.end(), pixelBytes, 0x80);
  return out;
}

std::vector<uint8_t> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bad sheets go to the temporary directory, wherever the suite is run from.
std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

class ColourTilesTest : public RenderTest {};

TEST_F(ColourTilesTest, ShippedSheetLoadsAndKeepsColourMode) {
  EXPECT_EQ(tileSheet(0).frames(), 16);
  EXPECT_EQ(tileSheet(0).width(), 16);
  EXPECT_EQ(options.reducedColors, 0);
  EXPECT_FALSE(context().greyMode());
}

TEST_F(ColourTilesTest, StoredGreyModeStaysChosenWithoutAWarning) {
  options.reducedColors = 1;
  EXPECT_TRUE(renderer->loadColourTiles(colourTilesFile()));
  EXPECT_TRUE(context().greyMode());
  EXPECT_FALSE(tileSheet(0).empty());
}

// Grey mode follows from the missing sheet even where the options still ask
// for colour; the shell also ticks the option and warns the player.
TEST_F(ColourTilesTest, AnUnusableSheetForcesGreyMode) {
  const std::vector<uint8_t> shipped = fileBytes(colourTilesFile());
  ASSERT_GT(shipped.size(), 100u);
  struct Bad {
    const char* what;
    std::string path;
  };
  const Bad cases[] = {
      {"missing", "no_such_dir/tiles.bmp"},
      {"truncated", writeFile("tiles_truncated.bmp", {shipped.begin(), shipped.begin() + shipped.size() / 2})},
      {"header only", writeFile("tiles_header.bmp", {shipped.begin(), shipped.begin() + 30})},
      {"empty", writeFile("tiles_empty.bmp", {})},
      {"too few frames", writeFile("tiles_small.bmp", greyBmp(32, 16, 16))},
      {"one tile high but too narrow", writeFile("tiles_narrow.bmp", greyBmp(240, 16, 16))},
      {"oversized claim", writeFile("tiles_oversized.bmp", greyBmp(256, 16, 1 << 30))},
      {"not a picture", writeFile("tiles_text.bmp", std::vector<uint8_t>(600, 'x'))},
  };
  for (const Bad& bad : cases) {
    ASSERT_TRUE(renderer->loadColourTiles(colourTilesFile()));
    ASSERT_FALSE(tileSheet(0).empty());
    EXPECT_FALSE(renderer->loadColourTiles(bad.path)) << bad.what;
    EXPECT_TRUE(tileSheet(0).empty()) << bad.what;
    EXPECT_EQ(options.reducedColors, 0) << bad.what;
    EXPECT_TRUE(context().greyMode()) << bad.what;
  }
}

// Start-up must never block on data/tiles.bmp: a FIFO, a folder or a device
// counts as a missing sheet.
TEST_F(ColourTilesTest, OnlyARegularSheetLoads) {
  using testsupport::FileKind;
  const std::vector<uint8_t> shipped = fileBytes(colourTilesFile());
  for (const auto& [kind, name] : testsupport::allFileKinds()) {
    if (kind == FileKind::Unreadable) continue;  // root reads it; the file reader's own test covers it
    testsupport::ScratchFolder folder;
    const std::string path = folder / "tiles.bmp";
    testsupport::makeFileKind(kind, path, shipped);
    const bool loads = kind == FileKind::Regular || kind == FileKind::SymlinkToFile;
    EXPECT_EQ(renderer->loadColourTiles(path), loads) << name;
    EXPECT_EQ(tileSheet(0).empty(), !loads) << name;
  }
}

TEST_F(ColourTilesTest, ASheetOfSixteenFramesInTwoRowsLoads) {
  EXPECT_TRUE(renderer->loadColourTiles(writeFile("tiles_two_rows.bmp", greyBmp(128, 32, 32))));
  EXPECT_EQ(tileSheet(0).frames(), 16);
}

}  // namespace
}  // namespace render_test
