/*
 * Encodes packed gfx::Pixel arrays as 8-bit RGBA PNGs through libpng's simplified API. Each entry
 * point rejects non-positive sizes, unpacks the pixels with toRgbaBytes and fills a png_image with
 * describe. It then writes to memory or to a file. The Graphics and Image overloads pass their
 * buffer and size on to the pixel overload.
 */
#include "support/png_writer.h"

#include <png.h>

#include <cstring>

namespace testsupport {
namespace {

// `pixels` must hold width*height entries. A 2x3 image gives 24 bytes, with pixel i at bytes
// 4i..4i+3 in R, G, B, A order, as PNG_FORMAT_RGBA expects.
std::vector<uint8_t> toRgbaBytes(const gfx::Pixel* pixels, int width, int height) {
  std::vector<uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < bytes.size() / 4; ++i) {
    const gfx::Pixel p = pixels[i];
    bytes[i * 4 + 0] = static_cast<uint8_t>(gfx::redOf(p));
    bytes[i * 4 + 1] = static_cast<uint8_t>(gfx::greenOf(p));
    bytes[i * 4 + 2] = static_cast<uint8_t>(gfx::blueOf(p));
    bytes[i * 4 + 3] = static_cast<uint8_t>(gfx::alphaOf(p));
  }
  return bytes;
}

png_image describe(int width, int height) {
  png_image image;
  // The simplified API expects the fields not set below, including `opaque`, to start zeroed.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  return image;
}

}  // namespace

std::vector<uint8_t> encodePng(const gfx::Pixel* pixels, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const auto rgba = toRgbaBytes(pixels, width, height);
  png_image image = describe(width, height);
  png_alloc_size_t size = 0;
  // With a null buffer this call only reports the needed size in `size`. A row stride of 0 means
  // the rows are packed back to back.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
  // The second call sets `size` to the bytes actually written, and the resize trims the vector to
  // that length.
  out.resize(size);
  return out;
}

bool writePng(const std::string& path, const gfx::Pixel* pixels, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  const auto rgba = toRgbaBytes(pixels, width, height);
  png_image image = describe(width, height);
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

bool writePng(const std::string& path, const gfx::Graphics& graphics) {
  return writePng(path, graphics.backBuffer().data(), graphics.width(), graphics.height());
}

bool writePng(const std::string& path, const gfx::Image& image, int frame) {
  // An absent frame returns false without creating a file.
  if (!image.hasFrame(frame)) return false;
  return writePng(path, image.frame(frame), image.width(), image.height());
}

}  // namespace testsupport
