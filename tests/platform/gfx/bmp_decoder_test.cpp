/*
 * Tests decodeBmp on files built with makeBmp. Supported layouts must decode to the exact top-down
 * ARGB pixels, checked by expectPixels, which also demands a single frame. Broken or unsupported
 * files, and every truncation of a valid file, must yield no image. Each refusal case starts from
 * a valid 24-bit or 8-bit file and applies one edit, so each failure isolates one check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "platform/gfx/image_loader.h"

namespace gfx {
namespace {

using gfxtest::bmpFields;
using gfxtest::BmpFields;
using gfxtest::makeBmp;
using gfxtest::put16;
using gfxtest::put32;

// The values are opaque, so they serve both as makeBmp input and as the expected decoded output.
const std::vector<uint32_t> threeByTwo = {0xFF102030, 0xFF405060, 0xFF708090,  //
                                          0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203};

void expectPixels(const std::optional<Image>& image, int w, int h, const std::vector<uint32_t>& expected) {
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->width(), w);
  ASSERT_EQ(image->height(), h);
  ASSERT_EQ(image->frames(), 1);
  for (int i = 0; i < w * h; ++i) EXPECT_EQ(image->frame(0)[i], expected[i]) << "pixel " << i;
}

TEST(DecodeBmp, TrueColourLayouts) {
  struct Case {
    const char* name;
    BmpFields fields;
  };
  const Case cases[] = {
      {"24-bit bottom-up, padded rows", bmpFields(3, 2, 24)},
      {"24-bit top-down", bmpFields(3, -2, 24)},
      {"32-bit", bmpFields(3, 2, 32)},
      {"32-bit top-down", bmpFields(3, -2, 32)},
      {"32-bit bitfields", bmpFields(3, 2, 32, 3)},
      {"32-bit bitfields in a V5 header", bmpFields(3, 2, 32, 3, 124)},
      {"24-bit V4 header", bmpFields(3, 2, 24, 0, 108)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every layout must round-trip the same six pixels, covering row order, 32-bit pixels,
    // bitfields, and V4 and V5 header sizes.
    expectPixels(decodeBmp(makeBmp(c.fields, threeByTwo)), 3, 2, threeByTwo);
  }
}

// The fourth byte is written as 0, yet the expected pixels have alpha 0xFF, so the decoder does
// not take alpha from that byte.
TEST(DecodeBmp, ThirtyTwoBitPixelsAreOpaque) {
  BmpFields fields = bmpFields(3, 2, 32);
  fields.fourthByte = 0;
  expectPixels(decodeBmp(makeBmp(fields, threeByTwo)), 3, 2, threeByTwo);
}

TEST(DecodeBmp, PalettedWithPadding) {
  // Width 5 at 8 bits needs 8-byte rows, so each row ends with three padding bytes that must be
  // skipped.
  BmpFields fields = bmpFields(5, -2, 8);
  fields.palette = {0xFF000000, 0xFFFF0000, 0xFF00FF80};
  fields.colorsUsed = 3;
  expectPixels(decodeBmp(makeBmp(fields, {0, 1, 2, 1, 0, 2, 2, 1, 0, 0})), 5, 2,
               {0xFF000000, 0xFFFF0000, 0xFF00FF80, 0xFFFF0000, 0xFF000000,  //
                0xFF00FF80, 0xFF00FF80, 0xFFFF0000, 0xFF000000, 0xFF000000});
}

// colorsUsed stays 0 while 256 entries are written. Index 255 still resolves, so a count of 0 is
// read as a full palette. Entry 0 is stored as 0 and still decodes opaque.
TEST(DecodeBmp, PalettedWithAFullPaletteWhenCountIsZero) {
  BmpFields fields = bmpFields(2, 1, 8);
  fields.palette.assign(256, 0);
  fields.palette[255] = 0xFF123456;
  expectPixels(decodeBmp(makeBmp(fields, {255, 0})), 2, 1, {0xFF123456, 0xFF000000});
}

std::vector<uint8_t> valid24() { return makeBmp(bmpFields(3, 2, 24), threeByTwo); }

// 3 × 2 at 8 bits with two palette colours; each row is 4 bytes, three indices and one padding
// byte.
std::vector<uint8_t> validPaletted() {
  BmpFields fields = bmpFields(3, 2, 8);
  fields.palette = {0xFF000000, 0xFFFFFFFF};
  fields.colorsUsed = 2;
  return makeBmp(fields, {0, 1, 0, 1, 0, 1});
}

TEST(DecodeBmp, RefusesBadFiles) {
  using Edit = std::function<void(std::vector<uint8_t>&)>;
  struct Case {
    const char* name;
    std::vector<uint8_t> base;
    Edit edit;
  };
  // The edits target these file offsets: 10 for the pixel start, 14 for the header size, 18 for
  // width, 22 for height, 26 for planes, 28 for bits per pixel, 30 for compression, 46 for the
  // palette count and 54 for the first mask. The most negative height cannot be negated in 32
  // bits. "index past the palette" rewrites the top-left pixel, which a bottom-up file stores at
  // size − 4, to index 2 of a two-entry palette.
  const Case cases[] = {
      {"empty", valid24(), [](auto& b) { b.clear(); }},
      {"only the magic", valid24(), [](auto& b) { b.resize(2); }},
      {"truncated file header", valid24(), [](auto& b) { b.resize(12); }},
      {"truncated info header", valid24(), [](auto& b) { b.resize(30); }},
      {"truncated pixels", valid24(), [](auto& b) { b.pop_back(); }},
      {"bad magic", valid24(), [](auto& b) { b[0] = 'X'; }},
      {"zero width", valid24(), [](auto& b) { put32(b, 18, 0); }},
      {"negative width", valid24(), [](auto& b) { put32(b, 18, static_cast<uint32_t>(-3)); }},
      {"zero height", valid24(), [](auto& b) { put32(b, 22, 0); }},
      {"most negative height", valid24(), [](auto& b) { put32(b, 22, 0x80000000u); }},
      {"huge width", valid24(), [](auto& b) { put32(b, 18, 16385); }},
      {"huge area", valid24(), [](auto& b) { put32(b, 18, 16384), put32(b, 22, 16384); }},
      {"width times stride overflows", valid24(), [](auto& b) { put32(b, 18, 0x7FFFFFFF), put32(b, 22, 0x7FFFFFFF); }},
      {"two planes", valid24(), [](auto& b) { put16(b, 26, 2); }},
      {"16 bits", valid24(), [](auto& b) { put16(b, 28, 16); }},
      {"1 bit", valid24(), [](auto& b) { put16(b, 28, 1); }},
      {"4 bits", valid24(), [](auto& b) { put16(b, 28, 4); }},
      {"0 bits", valid24(), [](auto& b) { put16(b, 28, 0); }},
      {"RLE8", validPaletted(), [](auto& b) { put32(b, 30, 1); }},
      {"RLE4", validPaletted(), [](auto& b) { put16(b, 28, 4), put32(b, 30, 2); }},
      {"JPEG inside", valid24(), [](auto& b) { put32(b, 30, 4); }},
      {"bitfields at 24 bits", valid24(), [](auto& b) { put32(b, 30, 3); }},
      {"odd bitfield masks", makeBmp(bmpFields(3, 2, 32, 3), threeByTwo), [](auto& b) { put32(b, 54, 0xFF); }},
      {"OS/2 core header", valid24(), [](auto& b) { put32(b, 14, 12); }},
      {"OS/2 v2 header", valid24(), [](auto& b) { put32(b, 14, 64); }},
      {"header larger than the file", valid24(), [](auto& b) { put32(b, 14, 124), b.resize(100); }},
      {"pixels start inside the header", valid24(), [](auto& b) { put32(b, 10, 20); }},
      {"pixels start past the end", valid24(), [](auto& b) { put32(b, 10, 0xFFFFFFF0u); }},
      {"index past the palette", validPaletted(), [](auto& b) { b.back() = 0, b[b.size() - 4] = 2; }},
      {"palette larger than 256", validPaletted(), [](auto& b) { put32(b, 46, 257); }},
      {"palette past the end", validPaletted(), [](auto& b) { put32(b, 46, 200); }},
  };
  // Each case edits its own copy, so every base is reused unchanged.
  for (const auto& c : cases) {
    auto bytes = c.base;
    c.edit(bytes);
    EXPECT_FALSE(decodeBmp(bytes).has_value()) << c.name;
  }
}

// Every prefix shorter than the file fails, including the one missing only the final padding byte,
// so the last row's padding is required too.
TEST(DecodeBmp, EveryTruncationFails) {
  const auto whole = validPaletted();
  ASSERT_TRUE(decodeBmp(whole).has_value());
  // std::span views the first n bytes of the same buffer without copying.
  for (std::size_t n = 0; n < whole.size(); ++n)
    EXPECT_FALSE(decodeBmp(std::span(whole.data(), n)).has_value()) << n << " bytes";
}

}  // namespace
}  // namespace gfx
