// Feeds arbitrary bytes to the PNG decoder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/gfx/image_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto image = gfx::decodePng(std::span<const uint8_t>(data, size));
  if (image && (image->width() <= 0 || image->height() <= 0 || image->frames() != 1)) __builtin_trap();
  return 0;
}
