// PNG through libpng, read from memory. libpng reports errors by longjmp, so
// the reading runs in a function whose own frame holds nothing to destroy;
// the buffers it fills belong to the caller.
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/gfx/image_loader.h"

namespace gfx {
namespace {

struct PngSource {
  std::span<const uint8_t> bytes;
  std::size_t position = 0;
};

void readFromSource(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (count > source->bytes.size() - source->position) png_error(png, "truncated");
  std::memcpy(out, source->bytes.data() + source->position, count);
  source->position += count;
}

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

struct PngHandles {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  PngHandles() = default;
  PngHandles(const PngHandles&) = delete;
  PngHandles& operator=(const PngHandles&) = delete;
  ~PngHandles() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// What readRgba hands back; owned by the caller so a longjmp loses nothing.
struct PngPixels {
  png_uint_32 width = 0, height = 0;
  std::vector<uint8_t> rgba;
  std::vector<png_bytep> rows;
};

// libpng allocates a whole ancillary chunk before reading it, so a header
// that claims gigabytes would cost gigabytes; the game's pictures carry no
// chunk near this size, and need no more than a few of them. A chunk past the
// limit is only a "benign" error, after which libpng allocates it all the
// same, so benign errors end the decoding.
constexpr png_alloc_size_t largestChunk = 1u << 20;
constexpr png_uint_32 mostKeptChunks = 32;

void limitMemory(png_structp png) {
  png_set_user_limits(png, maxImageSide, maxImageSide);
  png_set_chunk_malloc_max(png, largestChunk);
  png_set_chunk_cache_max(png, mostKeptChunks);
  png_set_benign_errors(png, 0);
}

void requestRgba8(png_structp png, png_infop info) {
  const png_byte colorType = png_get_color_type(png, info);
  png_set_expand(png);  // palette to RGB, gray below 8 bits to 8, tRNS to alpha
  png_set_strip_16(png);
  if (!(colorType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

bool readRgba(png_structp png, png_infop info, PngSource& source, PngPixels& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &source, readFromSource);
  limitMemory(png);
  png_read_info(png, info);
  out.width = png_get_image_width(png, info);
  out.height = png_get_image_height(png, info);
  if (int64_t{out.width} * out.height > maxImagePixels) return false;
  requestRgba8(png, info);
  if (png_get_rowbytes(png, info) != std::size_t{out.width} * 4) return false;
  out.rgba.resize(std::size_t{out.width} * out.height * 4);
  out.rows.resize(out.height);
  for (png_uint_32 y = 0; y < out.height; ++y) out.rows[y] = out.rgba.data() + std::size_t{y} * out.width * 4;
  png_read_image(png, out.rows.data());
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

std::optional<Image> decodePng(std::span<const uint8_t> bytes) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;
  PngHandles handles;
  if (!handles.info) return std::nullopt;
  PngSource source{bytes};
  PngPixels pixels;
  if (!readRgba(handles.png, handles.info, source, pixels)) return std::nullopt;
  Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  if (image.empty()) return std::nullopt;
  Pixel* dst = image.frame(0);
  const uint8_t* src = pixels.rgba.data();
  for (std::size_t i = 0; i < pixels.rgba.size() / 4; ++i, src += 4) dst[i] = argb(src[3], src[0], src[1], src[2]);
  return image;
}

}  // namespace gfx
