#pragma once
// Decoders for outside input: every failure is an empty result, never a crash.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/gfx/image.h"

namespace gfx {

// Larger pictures are refused before any pixel memory is taken.
inline constexpr int maxImageSide = 16384;
inline constexpr int64_t maxImagePixels = int64_t{16} << 20;

// Decoded pixels of one picture, not yet cut into frames nor masked.
// BMP: uncompressed 8-bit (palette), 24-bit and 32-bit (BI_RGB, or BI_BITFIELDS
// with the standard masks; the fourth byte is ignored, pixels are opaque),
// bottom-up or top-down, with a 40-byte or V4/V5 header. A palette index past
// the palette fails the whole picture.
std::optional<Image> decodeBmp(std::span<const uint8_t> bytes);
// PNG of any colour type and depth, expanded to 8-bit RGBA.
std::optional<Image> decodePng(std::span<const uint8_t> bytes);
// BMP or PNG, chosen by the signature.
std::optional<Image> decodePicture(std::span<const uint8_t> bytes);

// Loads a BMP or PNG (embedded or on disk), masks pure black and cuts it into
// `cells` frames of cellWidth x cellHeight, left to right then top to bottom,
// starting at frame `firstCell`. Fails if the picture holds too few frames.
std::optional<Image> loadAnimImage(const std::string& name, int cellWidth, int cellHeight, int firstCell,
                                   int cells);
// The whole picture as one masked frame.
std::optional<Image> loadImage(const std::string& name);

}  // namespace gfx
