#pragma once
// An anti-aliased image font rasterised once from a TrueType face.
#include <array>
#include <memory>
#include <string>

#include "platform/gfx/image.h"

namespace gfx {

struct Glyph {
  Image image;       // coverage in alpha, white colour; one pixel of padding on each side
  int offsetX = 0;   // from the pen position to the image's left edge
  int offsetY = 0;   // from the text's top to the image's top
  int advance = 0;
};

// Text is placed by its top: the baseline lies `ascender()` pixels below it.
class Font {
 public:
  // Printable ASCII glyphs at the given pixel size, from the bytes of
  // readFile(name); empty on failure.
  static std::unique_ptr<Font> load(const std::string& name, int pixelSize);

  const Glyph* glyph(char c) const;  // null for characters outside printable ASCII
  int height() const { return height_; }  // ascender - descender
  int ascender() const { return ascender_; }
  int textWidth(const std::string& text) const;  // sum of advances

 private:
  std::array<Glyph, 95> glyphs_{};
  int height_ = 0;
  int ascender_ = 0;
};

}  // namespace gfx
