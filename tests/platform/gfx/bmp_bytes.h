/*
 * Encodes a BMP file from a BmpFields description and a top-down list of pixel values. It writes
 * the file header, the info header, optional channel masks, the palette, then padded pixel rows.
 * bmpFields fills the common fields; palette, colorsUsed and fourthByte are set on the returned
 * struct before calling makeBmp. Nothing is validated, so any combination of fields reaches the
 * output as given.
 */
#pragma once
// Builds small BMP files byte by byte, so the decoder tests can bend any field.
#include <cstdint>
#include <vector>

#include "platform/gfx/pixel.h"

namespace gfxtest {

struct BmpFields {
  int width = 0, height = 0;  // height as stored: negative for top-down
  int bitsPerPixel = 24;
  uint32_t compression = 0;
  uint32_t headerSize = 40;
  uint32_t colorsUsed = 0;
  std::vector<gfx::Pixel> palette;  // for 8 bits
  uint32_t fourthByte = 0;          // the unused byte of 32-bit pixels
};

inline BmpFields bmpFields(int width, int height, int bitsPerPixel, uint32_t compression = 0,
                           uint32_t headerSize = 40) {
  BmpFields f;
  f.width = width;
  f.height = height;
  f.bitsPerPixel = bitsPerPixel;
  f.compression = compression;
  f.headerSize = headerSize;
  return f;
}

// Fields are little-endian, lowest byte first, as BMP stores them.
inline void put16(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}
inline void put32(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
  put16(out, at, v & 0xFFFF);
  put16(out, at + 2, v >> 16);
}

// `values` are top row first: colours (0xAARRGGBB) or, for 8 bits, palette indices.
inline std::vector<uint8_t> makeBmp(const BmpFields& f, const std::vector<uint32_t>& values) {
  const int rows = f.height < 0 ? -f.height : f.height;
  // Rows are padded to a multiple of 4 bytes. For example, 3 pixels at 24 bits are 72 bits, and
  // (72 + 31) / 32 · 4 = 12 bytes, of which 9 hold pixels and 3 are padding.
  const std::size_t stride = (static_cast<std::size_t>(f.width) * f.bitsPerPixel + 31) / 32 * 4;
  // Only a 40-byte header gets the three masks appended after it; larger headers already cover the
  // offsets where the masks are written.
  const bool masks = f.compression == 3 && f.headerSize == 40;
  // For the 24-bit 3 × 2 image this is 14 + 40 = 54, and the file is 54 + 12 · 2 = 78 bytes.
  const std::size_t pixelOffset = 14 + f.headerSize + (masks ? 12 : 0) + f.palette.size() * 4;
  std::vector<uint8_t> out(pixelOffset + stride * rows, 0);
  out[0] = 'B';
  out[1] = 'M';
  put32(out, 2, static_cast<uint32_t>(out.size()));
  put32(out, 10, static_cast<uint32_t>(pixelOffset));
  put32(out, 14, f.headerSize);
  put32(out, 18, static_cast<uint32_t>(f.width));
  put32(out, 22, static_cast<uint32_t>(f.height));
  put16(out, 26, 1);
  put16(out, 28, static_cast<uint32_t>(f.bitsPerPixel));
  put32(out, 30, f.compression);
  put32(out, 46, f.colorsUsed);
  // The red, green and blue masks start at file offset 54, just past a 40-byte header or inside a
  // larger one.
  if (f.compression == 3) {
    put32(out, 54, 0x00FF0000);
    put32(out, 58, 0x0000FF00);
    put32(out, 62, 0x000000FF);
  }
  // The top byte is cleared, so palette alpha never reaches the file.
  for (std::size_t i = 0; i < f.palette.size(); ++i) put32(out, 14 + f.headerSize + i * 4, f.palette[i] & 0xFFFFFF);
  for (int y = 0; y < rows; ++y) {
    // A positive height means bottom-up storage, so top row y = 0 is written to the last row of
    // the file.
    const int fileRow = f.height > 0 ? rows - 1 - y : y;
    uint8_t* row = out.data() + pixelOffset + stride * static_cast<std::size_t>(fileRow);
    for (int x = 0; x < f.width; ++x) {
      // at() throws if values holds fewer than width × rows entries.
      const uint32_t v = values.at(static_cast<std::size_t>(y) * f.width + x);
      if (f.bitsPerPixel == 8) {
        row[x] = static_cast<uint8_t>(v);
        continue;
      }
      uint8_t* p = row + x * (f.bitsPerPixel / 8);
      // Channels are stored blue, green, red.
      p[0] = static_cast<uint8_t>(gfx::blueOf(v));
      p[1] = static_cast<uint8_t>(gfx::greenOf(v));
      p[2] = static_cast<uint8_t>(gfx::redOf(v));
      // Only 32-bit pixels have a fourth byte, and it always takes fourthByte rather than the
      // colour's alpha.
      if (f.bitsPerPixel == 32) p[3] = static_cast<uint8_t>(f.fourthByte);
    }
  }
  return out;
}

}  // namespace gfxtest
