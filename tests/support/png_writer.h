#pragma once
// Writes pictures of the drawing layer as RGBA PNGs, so a failing pixel test
// can leave its actual frame behind for a look.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/graphics.h"
#include "platform/gfx/image.h"

namespace testsupport {

// The PNG bytes of width x height 0xAARRGGBB pixels; empty on failure.
std::vector<uint8_t> encodePng(const gfx::Pixel* pixels, int width, int height);

bool writePng(const std::string& path, const gfx::Pixel* pixels, int width, int height);
bool writePng(const std::string& path, const gfx::Graphics& graphics);  // the back buffer
bool writePng(const std::string& path, const gfx::Image& image, int frame = 0);

}  // namespace testsupport
