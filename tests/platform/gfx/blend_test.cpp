/*
 * Checks the per-pixel blend arithmetic, then checks that the row and fill fast paths agree with
 * their plain versions. mul255 is compared with rounded real division for all 65536 input pairs.
 * blendPixel is compared with a table of hand-worked results covering the four modes. blendRow and
 * fillRow are run beside blendRowPlain and fillRowPlain on copies of the same buffer, and a fast
 * path passes only when its buffer equals the plain one.
 */
#include "platform/gfx/blend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace gfx {
namespace {

// All pairs from 0..255 are tried. For example, 128 · 255 / 255.0 is exactly 128, while 1 · 128 /
// 255.0 ≈ 0.502 rounds to 1, so a truncating shortcut fails here.
TEST(Mul255, IsExactlyRoundedForEveryPair) {
  for (uint32_t x = 0; x < 256; ++x)
    for (uint32_t y = 0; y < 256; ++y)
      ASSERT_EQ(mul255(x, y), static_cast<uint32_t>(std::lround(x * y / 255.0))) << x << " * " << y;
}

// One row of the table: the state fields are packed by stateOf, dst and src go to blendPixel, and
// expected is the whole ARGB result.
struct BlendCase {
  const char* name;
  Blend mode;
  uint32_t r, g, b;
  float alpha;
  Pixel dst, src, expected;
};

BlendState stateOf(const BlendCase& c) { return BlendState{c.mode, c.r, c.g, c.b, c.alpha}; }

TEST(BlendPixel, KnownResults) {
  // Each result is worked channel by channel. In "mask tints", red is 200 · 128 / 255 ≈ 100.4,
  // giving 0x64; green keeps 0x64 and blue drops to 0. In "alpha from the source", alpha 0x33 is
  // 0.2, so 100 + (200 − 100) · 0.2 = 120 = 0x78. The mask rows place the draw cut between source
  // alpha 127 and 128.
  const BlendCase cases[] = {
      {"mask copies an opaque source", Blend::Mask, 255, 255, 255, 1, 0xFF102030, 0xFFC86432, 0xFFC86432},
      {"mask draws at alpha 128", Blend::Mask, 255, 255, 255, 1, 0xFF102030, 0x80C86432, 0xFFC86432},
      {"mask skips alpha 127", Blend::Mask, 255, 255, 255, 1, 0xFF102030, 0x7FC86432, 0xFF102030},
      {"mask tints", Blend::Mask, 128, 255, 0, 1, 0xFF102030, 0xFFC86432, 0xFF646400},
      {"mask ignores global alpha", Blend::Mask, 255, 255, 255, 0.1f, 0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF},
      {"mask makes an opaque pixel on a transparent one", Blend::Mask, 255, 255, 255, 1, 0x00000000, 0x80010203,
       0xFF010203},
      {"alpha half", Blend::Alpha, 255, 255, 255, 0.5f, 0xFF0000FF, 0xFFFF0000, 0xFF800080},
      {"alpha from the source", Blend::Alpha, 255, 255, 255, 1, 0xFF646464, 0x33C8C8C8, 0xFF787878},
      {"alpha one replaces", Blend::Alpha, 255, 255, 255, 1, 0xFF646464, 0xFF0A141E, 0xFF0A141E},
      {"alpha zero keeps", Blend::Alpha, 255, 255, 255, 0, 0xFF646464, 0xFF0A141E, 0xFF646464},
      {"alpha skips a transparent source", Blend::Alpha, 255, 255, 255, 1, 0x00000000, 0x00FFFFFF, 0x00000000},
      {"alpha tints", Blend::Alpha, 0, 255, 255, 0.5f, 0xFF000000, 0xFFC8C8C8, 0xFF006464},
      {"light adds and clamps", Blend::Light, 64, 64, 64, 1, 0xFFC86400, 0xFFFFFFFF, 0xFFFFA440},
      {"light weights by alpha", Blend::Light, 100, 100, 100, 0.5f, 0xFF0A0A0A, 0xFFFFFFFF, 0xFF3C3C3C},
      {"light keeps destination alpha", Blend::Light, 16, 16, 16, 1, 0x00000000, 0xFFFFFFFF, 0x00101010},
      {"light skips a transparent source", Blend::Light, 255, 255, 255, 1, 0xFF101010, 0x00FFFFFF, 0xFF101010},
      {"shade multiplies", Blend::Shade, 128, 255, 128, 1, 0xFFC86432, 0xFFFFFFFF, 0xFF646419},
      {"shade by the image", Blend::Shade, 255, 255, 255, 1, 0xFFFFFFFF, 0xFFBFBFBF, 0xFFBFBFBF},
      {"shade ignores both alphas", Blend::Shade, 255, 255, 255, 0, 0xFFFFFFFF, 0x00808080, 0xFF808080},
      {"shade keeps destination alpha", Blend::Shade, 255, 255, 255, 1, 0x40FFFFFF, 0xFF7F7F7F, 0x407F7F7F},
      {"shade by black is black", Blend::Shade, 255, 255, 255, 1, 0xFFABCDEF, 0x00000000, 0xFF000000},
  };
  // The second blendPixel call only builds the failure message, printing the actual result in hex.
  for (const auto& c : cases)
    EXPECT_EQ(blendPixel(c.dst, c.src, stateOf(c)), c.expected) << c.name << std::hex << " got 0x"
                                                                 << blendPixel(c.dst, c.src, stateOf(c));
}

// Rows mixing every kind of source pixel the fast paths must treat alike.
std::vector<Pixel> sampleSources() {
  // The fixed pixels cover both fully transparent kinds, alpha on either side of the 127/128 mask
  // cut, opaque black and white, and alpha 1 and 254.
  std::vector<Pixel> row = {0x00000000, 0x00FFFFFF, 0x7F808080, 0x80808080, 0xFF000000, 0xFFFFFFFF,
                            0xFF123456, 0x01FEDCBA, 0xFE010203, 0xC0FF8000};
  // Forty more pixels are spread over channel values by multiplying the index by different steps
  // modulo 256, giving 50 source pixels in all.
  for (uint32_t i = 0; i < 40; ++i) row.push_back(argb(i * 37 % 256, i * 53 % 256, i * 91 % 256, i * 17 % 256));
  return row;
}

std::vector<Pixel> sampleDestinations(std::size_t n) {
  std::vector<Pixel> row;
  // When i % 3 is nonzero the destination is opaque; every third pixel gets a varying alpha
  // instead, so destination alpha is exercised too.
  for (uint32_t i = 0; i < n; ++i) row.push_back(argb(i % 3 ? 255 : i * 29 % 256, i * 71 % 256, i * 13 % 256, 255 - i * 5 % 256));
  return row;
}

std::vector<BlendState> sampleStates() {
  std::vector<BlendState> states;
  // 4 modes × 4 colours × 3 alphas give 48 states, including a zero colour and a zero alpha.
  const uint32_t colours[][3] = {{255, 255, 255}, {128, 255, 255}, {0, 0, 0}, {64, 200, 10}};
  for (Blend mode : {Blend::Mask, Blend::Alpha, Blend::Light, Blend::Shade})
    for (const auto& c : colours)
      for (float alpha : {1.0f, 0.3f, 0.0f}) states.push_back(BlendState{mode, c[0], c[1], c[2], alpha});
  return states;
}

TEST(BlendRow, FastPathsMatchThePlainFunction) {
  const auto src = sampleSources();
  for (const auto& state : sampleStates()) {
    // The buffers always hold all 50 pixels while n varies, so a fast path that touched pixels
    // past n would change the tail and fail the comparison.
    for (int n : {0, 1, 7, static_cast<int>(src.size())}) {
      auto fast = sampleDestinations(src.size()), plain = fast;
      blendRow(fast.data(), src.data(), n, state);
      blendRowPlain(plain.data(), src.data(), n, state);
      ASSERT_EQ(fast, plain) << "mode " << int(state.mode) << " colour " << state.r << "," << state.g << ","
                             << state.b << " alpha " << state.alpha << " n " << n;
    }
  }
}

TEST(FillRow, FastPathsMatchThePlainFunction) {
  for (const auto& state : sampleStates()) {
    // The same 48 states are run over a 33-pixel row of mixed-alpha destinations.
    auto fast = sampleDestinations(33), plain = fast;
    fillRow(fast.data(), 33, state);
    fillRowPlain(plain.data(), 33, state);
    ASSERT_EQ(fast, plain) << "mode " << int(state.mode) << " alpha " << state.alpha;
  }
}

TEST(FillRow, UsesTheColourAsAnOpaqueSource) {
  Pixel row[2] = {0xFF204060, 0xFF204060};
  // In Mask mode, the fill acts as an opaque source of colour 1,2,3 and replaces the pixel with
  // exactly that colour.
  fillRow(row, 2, BlendState{Blend::Mask, 1, 2, 3, 1});
  EXPECT_EQ(row[1], 0xFF010203u);
  // row[0] now holds 0xFF010203 from the first fill. Half white over it gives (1+255)/2 = 128,
  // (2+255)/2 = 128.5 and (3+255)/2 = 129, expected as 0x80, 0x81, 0x81.
  fillRow(row, 1, BlendState{Blend::Alpha, 255, 255, 255, 0.5f});
  EXPECT_EQ(row[0], 0xFF808181u);
}

}  // namespace
}  // namespace gfx
