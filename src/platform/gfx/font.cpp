/*
 * Loads a TrueType face from readFile bytes through FreeType and renders all 95 printable ASCII
 * glyphs up front into padded white images whose alpha is coverage. The library and face are
 * released when load returns; the Font keeps only the glyph images and the rounded ascender and
 * height.
 */
#include "platform/gfx/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/gfx/embedded_files.h"

namespace gfx {
namespace {

constexpr char firstPrintable = ' ';
constexpr char lastPrintable = '~';
constexpr int maxPixelSize = 512;

struct LibraryCloser {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryHandle = std::unique_ptr<FT_LibraryRec_, LibraryCloser>;
using FaceHandle = std::unique_ptr<FT_FaceRec_, FaceCloser>;

// FreeType metrics are 26.6 fixed point; adding 32 rounds to nearest, so 96 (1.5 pixels) becomes
// 2.
int roundToPixels(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

uint32_t coverageAt(const FT_Bitmap& bitmap, unsigned x, unsigned y) {
  const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
  // Mono bitmaps pack eight pixels per byte, high bit first; a set bit means full coverage.
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x / 8] >> (7 - x % 8) & 1) ? 255u : 0u;
  return row[x];
}

// The rendered glyph slot as a white image with coverage in alpha, padded by one pixel.
bool makeGlyph(const FT_GlyphSlot slot, int ascender, Glyph& glyph) {
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return false;
  glyph.advance = roundToPixels(slot->advance.x);
  // Both offsets step back one pixel for the padding; bitmap_top is measured up from the baseline,
  // so ascender minus it is the distance down from the text's top.
  glyph.offsetX = slot->bitmap_left - 1;
  glyph.offsetY = ascender - slot->bitmap_top - 1;
  // A glyph with no bitmap, such as the space, keeps its advance but leaves its image empty, which
  // drawText skips.
  if (bitmap.width == 0 || bitmap.rows == 0) return true;
  glyph.image = Image(static_cast<int>(bitmap.width) + 2, static_cast<int>(bitmap.rows) + 2);
  Pixel* pixels = glyph.image.frame(0);
  // Transparent white fills the padding, so under Alpha blending it changes nothing.
  std::fill_n(pixels, static_cast<std::size_t>(glyph.image.width()) * glyph.image.height(), 0x00FFFFFFu);
  for (unsigned y = 0; y < bitmap.rows; ++y)
    for (unsigned x = 0; x < bitmap.width; ++x)
      pixels[(y + 1) * static_cast<unsigned>(glyph.image.width()) + x + 1] = argb(coverageAt(bitmap, x, y), 255, 255, 255);
  return true;
}

}  // namespace

std::unique_ptr<Font> Font::load(const std::string& name, int pixelSize) {
  if (pixelSize <= 0 || pixelSize > maxPixelSize) return nullptr;
  const auto bytes = readFile(name);
  if (!bytes || bytes->empty()) return nullptr;
  FT_Library rawLibrary = nullptr;
  if (FT_Init_FreeType(&rawLibrary)) return nullptr;
  const LibraryHandle library(rawLibrary);
  FT_Face rawFace = nullptr;
  // The face reads from `bytes`, which outlives it: every glyph is rasterised here.
  if (FT_New_Memory_Face(library.get(), bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &rawFace))
    return nullptr;
  const FaceHandle face(rawFace);
  if (FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixelSize))) return nullptr;

  auto font = std::make_unique<Font>();
  const FT_Size_Metrics& metrics = face->size->metrics;
  font->ascender_ = roundToPixels(metrics.ascender);
  // FreeType's descender is negative, so subtracting it adds its depth below the baseline.
  font->height_ = font->ascender_ - roundToPixels(metrics.descender);
  for (char c = firstPrintable; c <= lastPrintable; ++c) {
    // A single glyph that fails to render, or renders in another pixel mode, fails the whole font.
    if (FT_Load_Char(face.get(), static_cast<FT_ULong>(c), FT_LOAD_RENDER)) return nullptr;
    if (!makeGlyph(face->glyph, font->ascender_, font->glyphs_[static_cast<std::size_t>(c - firstPrintable)]))
      return nullptr;
  }
  return font;
}

const Glyph* Font::glyph(char c) const {
  if (c < firstPrintable || c > lastPrintable) return nullptr;
  return &glyphs_[static_cast<std::size_t>(c - firstPrintable)];
}

int Font::textWidth(const std::string& text) const {
  int width = 0;
  for (char c : text)
    if (const Glyph* g = glyph(c)) width += g->advance;
  return width;
}

}  // namespace gfx
