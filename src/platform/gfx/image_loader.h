#pragma once
// Decoders for outside input: every failure is an empty result, never a crash.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/gfx/image.h"

namespace gfx {

// Decoded pixels of one picture, not yet cut into frames.
std::optional<Image> decodeBmp(std::span<const uint8_t> bytes);
std::optional<Image> decodePng(std::span<const uint8_t> bytes);

// Loads a BMP or PNG (embedded or on disk), masks pure black and cuts it into
// `cells` frames of cellWidth x cellHeight, left to right then top to bottom,
// starting at frame `firstCell`. Fails if the picture holds too few frames.
std::optional<Image> loadAnimImage(const std::string& name, int cellWidth, int cellHeight, int firstCell,
                                   int cells);
std::optional<Image> loadImage(const std::string& name);

}  // namespace gfx
