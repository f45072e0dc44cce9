#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx/image_loader.h"
#include "png_bytes.h"
#include "support/png_writer.h"

namespace gfx {
namespace {

using gfxtest::makePng;
using gfxtest::pngFields;
using gfxtest::PngFields;

void expectPixels(const std::optional<Image>& image, int w, int h, const std::vector<Pixel>& expected) {
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), w);
  ASSERT_EQ(image->height(), h);
  for (int i = 0; i < w * h; ++i) EXPECT_EQ(image->frame(0)[i], expected[i]) << "pixel " << i;
}

TEST(DecodePng, ColourTypesBecomeRgba) {
  struct Case {
    const char* name;
    PngFields fields;
    std::vector<std::vector<uint8_t>> rows;
    std::vector<Pixel> expected;
  };
  const std::vector<png_color> palette = {{0, 0, 0}, {255, 0, 0}, {10, 20, 30}};
  const Case cases[] = {
      {"RGBA", pngFields(2, 1, PNG_COLOR_TYPE_RGBA), {{1, 2, 3, 4, 200, 100, 50, 255}}, {0x04010203, 0xFFC86432}},
      {"RGB", pngFields(2, 1, PNG_COLOR_TYPE_RGB), {{1, 2, 3, 200, 100, 50}}, {0xFF010203, 0xFFC86432}},
      {"RGB 16-bit", pngFields(1, 1, PNG_COLOR_TYPE_RGB, 16), {{0x12, 0x34, 0xAB, 0xCD, 0xFF, 0xFF}}, {0xFF12ABFF}},
      {"gray", pngFields(3, 1, PNG_COLOR_TYPE_GRAY), {{0, 127, 255}}, {0xFF000000, 0xFF7F7F7F, 0xFFFFFFFF}},
      {"gray 1-bit", pngFields(3, 1, PNG_COLOR_TYPE_GRAY, 1), {{0xA0}}, {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
      {"gray with alpha", pngFields(1, 2, PNG_COLOR_TYPE_GRAY_ALPHA), {{90, 0}, {30, 128}}, {0x005A5A5A, 0x801E1E1E}},
      {"palette", pngFields(3, 1, PNG_COLOR_TYPE_PALETTE, 8, false, palette), {{2, 1, 0}},
       {0xFF0A141E, 0xFFFF0000, 0xFF000000}},
      {"palette 2-bit with tRNS", pngFields(3, 1, PNG_COLOR_TYPE_PALETTE, 2, false, palette, {0, 77}), {{0x18}},
       {0x00000000, 0x4DFF0000, 0xFF0A141E}},
      {"interlaced", pngFields(3, 3, PNG_COLOR_TYPE_GRAY, 8, true), {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
       {0xFF010101, 0xFF020202, 0xFF030303, 0xFF040404, 0xFF050505, 0xFF060606, 0xFF070707, 0xFF080808,
        0xFF090909}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bytes = makePng(c.fields, c.rows);
    ASSERT_FALSE(bytes.empty());
    expectPixels(decodePng(bytes), c.fields.width, c.fields.height, c.expected);
  }
}

TEST(DecodePng, ReadsWhatTheTestWriterWrites) {
  const Pixel pixels[6] = {0xFF000000, 0x80FFFFFF, 0x00000000, 0xFF123456, 0x12345678, 0xFFFFFFFF};
  const auto bytes = testsupport::encodePng(pixels, 3, 2);
  expectPixels(decodePng(bytes), 3, 2, std::vector<Pixel>(pixels, pixels + 6));
}

std::vector<uint8_t> validPng() {
  return makePng(pngFields(4, 4, PNG_COLOR_TYPE_RGB),
                 std::vector<std::vector<uint8_t>>(4, std::vector<uint8_t>(12, 0x5A)));
}

TEST(DecodePng, RefusesBadFiles) {
  const auto whole = validPng();
  ASSERT_TRUE(decodePng(whole).has_value());
  for (std::size_t n = 0; n < whole.size(); ++n)
    EXPECT_FALSE(decodePng(std::span(whole.data(), n)).has_value()) << "truncated to " << n;
  auto badSignature = whole;
  badSignature[1] = 'Q';
  EXPECT_FALSE(decodePng(badSignature).has_value());
  auto badHeaderCrc = whole;
  badHeaderCrc[29] ^= 0xFF;
  EXPECT_FALSE(decodePng(badHeaderCrc).has_value());
  auto badData = whole;
  badData[badData.size() - 20] ^= 0x55;  // inside IDAT
  EXPECT_FALSE(decodePng(badData).has_value());
}

TEST(DecodePng, RefusesHugeDimensions) {
  auto bytes = validPng();
  // IHDR width at offset 16, big-endian; the chunk CRC is then wrong too, so
  // fix it up to reach the size check itself.
  auto setWidth = [&](uint32_t w) {
    bytes[16] = uint8_t(w >> 24), bytes[17] = uint8_t(w >> 16), bytes[18] = uint8_t(w >> 8), bytes[19] = uint8_t(w);
    const uint32_t crc = static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), bytes.data() + 12, 17));
    bytes[29] = uint8_t(crc >> 24), bytes[30] = uint8_t(crc >> 16), bytes[31] = uint8_t(crc >> 8), bytes[32] = uint8_t(crc);
  };
  setWidth(16385);
  EXPECT_FALSE(decodePng(bytes).has_value());
  setWidth(1u << 30);
  EXPECT_FALSE(decodePng(bytes).has_value());
}

// The signature and header of a valid picture, then an sPLT chunk whose
// length field claims `claimed` bytes while the file ends 84 bytes into it.
std::vector<uint8_t> chunkClaiming(uint32_t claimed) {
  std::vector<uint8_t> bytes = validPng();
  bytes.resize(33);  // signature and IHDR
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(claimed >> shift));
  for (const char letter : {'s', 'P', 'L', 'T'}) bytes.push_back(uint8_t(letter));
  for (uint8_t i = 0; bytes.size() < 125; ++i) bytes.push_back(i);
  return bytes;
}

// VmPeak: the largest the address space has been, which a fork starts afresh.
long peakAddressSpaceKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmPeak:", 0) == 0) return std::stol(line.substr(7));
  }
  return -1;
}

// libpng takes a chunk's whole claimed length before reading it; an
// allocation that size never touched would not show in the resident size.
TEST(DecodePng, AChunkClaimingGigabytesIsRefusedWithoutTakingThem) {
  const std::vector<uint8_t> bytes = chunkClaiming(1936946035);
  ASSERT_EQ(bytes.size(), 125u);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const long before = peakAddressSpaceKib();
    const bool decoded = decodePng(bytes).has_value();
    const long grown = peakAddressSpaceKib() - before;
    ::_exit(before > 0 && !decoded && grown < 64 * 1024 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "decoded, or the address space grew by 64 MiB";
}

TEST(DecodePicture, ChoosesByTheSignature) {
  EXPECT_TRUE(decodePicture(validPng()).has_value());
  EXPECT_FALSE(decodePicture(std::vector<uint8_t>{'G', 'I', 'F', '8'}).has_value());
  EXPECT_FALSE(decodePicture(std::vector<uint8_t>{}).has_value());
}

}  // namespace
}  // namespace gfx
