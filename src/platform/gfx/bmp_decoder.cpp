// A small strict BMP reader: only the uncompressed layouts the game's sheets
// use are accepted, and every read is checked against the buffer.
#include <array>

#include "platform/gfx/image_loader.h"

namespace gfx {
namespace {

// The BMP file header is 14 bytes, so the info header begins at offset 14; the offsets 18, 22, 26,
// 28, 30 and 46 used below are its width, height, planes, bits per pixel, compression and
// colours-used fields, and offset 10 holds the start of the pixel data.
constexpr std::size_t fileHeaderSize = 14;
constexpr uint32_t biRgb = 0, biBitfields = 3;

class Bytes {
 public:
  explicit Bytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  // Compares count with the room left after offset instead of adding the two, so huge values
  // cannot wrap around.
  bool has(uint64_t offset, uint64_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  uint32_t u16(std::size_t at) const { return bytes_[at] | uint32_t{bytes_[at + 1]} << 8; }
  uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
  // Sign-extended into 64 bits, so negating a height of INT32_MIN cannot overflow.
  int64_t i32(std::size_t at) const { return static_cast<int32_t>(u32(at)); }
  const uint8_t* at(std::size_t offset) const { return bytes_.data() + offset; }

 private:
  std::span<const uint8_t> bytes_;
};

struct BmpLayout {
  int width = 0, height = 0;
  bool bottomUp = true;
  uint32_t bitsPerPixel = 0;
  uint64_t pixelOffset = 0, stride = 0;
  std::array<Pixel, 256> palette{};
  uint32_t paletteSize = 0;
};

bool isKnownInfoHeader(uint32_t size) { return size == 40 || size == 52 || size == 56 || size == 108 || size == 124; }

bool hasStandardMasks(const Bytes& b) {
  constexpr std::size_t masksAt = fileHeaderSize + 40;
  return b.has(masksAt, 12) && b.u32(masksAt) == 0x00FF0000u && b.u32(masksAt + 4) == 0x0000FF00u &&
         b.u32(masksAt + 8) == 0x000000FFu;
}

// The end of the headers, masks and palette, where pixel data may start; 0 when refused.
uint64_t readFormat(const Bytes& b, uint32_t headerSize, BmpLayout& layout) {
  const uint32_t compression = b.u32(30);
  uint64_t end = fileHeaderSize + headerSize;
  switch (layout.bitsPerPixel) {
    case 24: return compression == biRgb ? end : 0;
    case 32:
      if (compression == biRgb) return end;
      if (compression != biBitfields || !hasStandardMasks(b)) return 0;
      // A 40-byte header is followed by the three 12-byte masks; the larger headers hold them
      // inside.
      return headerSize == 40 ? end + 12 : end;
    case 8: {
      if (compression != biRgb) return 0;
      const uint32_t used = b.u32(46);
      // Zero colours used means a full 256-entry palette; each entry is 4 bytes in blue, green,
      // red, reserved order.
      layout.paletteSize = used == 0 ? 256 : used;
      if (layout.paletteSize > 256 || !b.has(end, uint64_t{layout.paletteSize} * 4)) return 0;
      for (uint32_t i = 0; i < layout.paletteSize; ++i) {
        const uint8_t* entry = b.at(static_cast<std::size_t>(end) + i * 4);
        layout.palette[i] = argb(255, entry[2], entry[1], entry[0]);
      }
      return end + uint64_t{layout.paletteSize} * 4;
    }
    default: return 0;
  }
}

std::optional<BmpLayout> readLayout(const Bytes& b) {
  if (!b.has(0, fileHeaderSize + 4) || *b.at(0) != 'B' || *b.at(1) != 'M') return std::nullopt;
  const uint32_t headerSize = b.u32(fileHeaderSize);
  // Checking the whole info header here (at least 40 bytes, so up to offset 54) puts every
  // fixed-offset read below and in readFormat in range.
  if (!isKnownInfoHeader(headerSize) || !b.has(fileHeaderSize, headerSize)) return std::nullopt;
  const int64_t width = b.i32(18), height = b.i32(22);
  const int64_t rows = height < 0 ? -height : height;
  if (width <= 0 || rows == 0 || width > maxImageSide || rows > maxImageSide || width * rows > maxImagePixels)
    return std::nullopt;
  if (b.u16(26) != 1) return std::nullopt;  // planes
  BmpLayout layout;
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(rows);
  layout.bottomUp = height > 0;
  layout.bitsPerPixel = b.u16(28);
  const uint64_t headersEnd = readFormat(b, headerSize, layout);
  layout.pixelOffset = b.u32(10);
  // Rows are padded to a multiple of 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12
  // bytes.
  layout.stride = (uint64_t(width) * layout.bitsPerPixel + 31) / 32 * 4;
  // Pixel data must start after the headers and palette and fit whole in the buffer, so decodeRow
  // reads without further checks.
  if (headersEnd == 0 || layout.pixelOffset < headersEnd || !b.has(layout.pixelOffset, layout.stride * rows))
    return std::nullopt;
  return layout;
}

bool decodeRow(const uint8_t* src, const BmpLayout& layout, Pixel* dst) {
  switch (layout.bitsPerPixel) {
    case 8:
      for (int x = 0; x < layout.width; ++x) {
        // An index past the declared palette refuses the whole image.
        if (src[x] >= layout.paletteSize) return false;
        dst[x] = layout.palette[src[x]];
      }
      return true;
    default: {
      const std::size_t bytesPerPixel = layout.bitsPerPixel / 8;
      // 24- and 32-bit rows both store blue, green, red first; the fourth byte of a 32-bit pixel
      // is skipped and the result is always opaque.
      for (int x = 0; x < layout.width; ++x, src += bytesPerPixel) dst[x] = argb(255, src[2], src[1], src[0]);
      return true;
    }
  }
}

}  // namespace

std::optional<Image> decodeBmp(std::span<const uint8_t> bytes) {
  const Bytes b(bytes);
  const auto layout = readLayout(b);
  if (!layout) return std::nullopt;
  Image image(layout->width, layout->height);
  for (int y = 0; y < layout->height; ++y) {
    // Bottom-up files store the last image row first; this maps image row y to its row in the
    // file.
    const uint64_t fileRow = layout->bottomUp ? uint64_t(layout->height - 1 - y) : uint64_t(y);
    const uint8_t* src = b.at(static_cast<std::size_t>(layout->pixelOffset + fileRow * layout->stride));
    if (!decodeRow(src, *layout, image.frame(0) + static_cast<std::size_t>(y) * layout->width)) return std::nullopt;
  }
  return image;
}

}  // namespace gfx
