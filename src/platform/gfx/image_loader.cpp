#include "platform/gfx/image_loader.h"

#include <algorithm>

#include "platform/gfx/embedded_files.h"

namespace gfx {
namespace {

constexpr uint8_t pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool startsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::optional<Image> loadMasked(const std::string& name) {
  const auto bytes = readFile(name);
  if (!bytes) return std::nullopt;
  auto picture = decodePicture(*bytes);
  if (picture) picture->applyMask();
  return picture;
}

}  // namespace

std::optional<Image> decodePicture(std::span<const uint8_t> bytes) {
  constexpr uint8_t bmpSignature[] = {'B', 'M'};
  if (startsWith(bytes, bmpSignature)) return decodeBmp(bytes);
  if (startsWith(bytes, pngSignature)) return decodePng(bytes);
  return std::nullopt;
}

std::optional<Image> loadAnimImage(const std::string& name, int cellWidth, int cellHeight, int firstCell,
                                   int cells) {
  if (cellWidth <= 0 || cellHeight <= 0 || firstCell < 0 || cells <= 0) return std::nullopt;
  const auto picture = loadMasked(name);
  if (!picture) return std::nullopt;
  const int columns = picture->width() / cellWidth, rows = picture->height() / cellHeight;
  if (int64_t{firstCell} + cells > int64_t{columns} * rows) return std::nullopt;
  Image sheet(cellWidth, cellHeight, cells);
  for (int i = 0; i < cells; ++i) {
    const int cell = firstCell + i;
    const Pixel* src = picture->frame(0) + static_cast<std::size_t>(cell / columns) * cellHeight * picture->width() +
                       static_cast<std::size_t>(cell % columns) * cellWidth;
    Pixel* dst = sheet.frame(i);
    for (int y = 0; y < cellHeight; ++y)
      std::copy_n(src + static_cast<std::size_t>(y) * picture->width(), cellWidth, dst + static_cast<std::size_t>(y) * cellWidth);
  }
  return sheet;
}

std::optional<Image> loadImage(const std::string& name) { return loadMasked(name); }

}  // namespace gfx
