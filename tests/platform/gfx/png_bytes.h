#pragma once
// Encodes PNGs of any colour type with libpng, to feed the decoder.
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <utility>
#include <vector>

namespace gfxtest {

struct PngFields {
  int width = 0, height = 0;
  int colorType = PNG_COLOR_TYPE_RGBA;
  int bitDepth = 8;
  bool interlaced = false;
  std::vector<png_color> palette;
  std::vector<uint8_t> transparency;  // tRNS alphas for palette entries
};

inline PngFields pngFields(int width, int height, int colorType, int bitDepth = 8, bool interlaced = false,
                           std::vector<png_color> palette = {}, std::vector<uint8_t> transparency = {}) {
  PngFields f;
  f.width = width;
  f.height = height;
  f.colorType = colorType;
  f.bitDepth = bitDepth;
  f.interlaced = interlaced;
  f.palette = std::move(palette);
  f.transparency = std::move(transparency);
  return f;
}

namespace detail {
inline void appendBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}
inline void noFlush(png_structp) {}

inline bool encodeRows(png_structp png, png_infop info, const PngFields& f, std::vector<png_bytep>& rows,
                       std::vector<uint8_t>* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, appendBytes, noFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(f.width), static_cast<png_uint_32>(f.height), f.bitDepth,
               f.colorType, f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!f.palette.empty()) png_set_PLTE(png, info, f.palette.data(), static_cast<int>(f.palette.size()));
  if (!f.transparency.empty())
    png_set_tRNS(png, info, f.transparency.data(), static_cast<int>(f.transparency.size()), nullptr);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  return true;
}
}  // namespace detail

// `rows` holds the raw scanlines, top first, packed as libpng expects for the type and depth.
inline std::vector<uint8_t> makePng(const PngFields& f, std::vector<std::vector<uint8_t>> rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rowPointers;
  for (auto& row : rows) rowPointers.push_back(row.data());
  std::vector<uint8_t> out;
  const bool ok = detail::encodeRows(png, info, f, rowPointers, &out);
  png_destroy_write_struct(&png, &info);
  return ok ? out : std::vector<uint8_t>{};
}

}  // namespace gfxtest
