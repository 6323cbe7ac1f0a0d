// The game's type: one face, and a fallback for the characters that it lacks, opened only when one is asked for.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/texture.h"

struct GlyphImage {
  std::shared_ptr<Texture> page;  // null for a blank
  Rect area;                      // in pixels from the glyph's origin, y up
  Rect uv;
};

class Font {
 public:
  static constexpr float kLargestSize = 400.0f;  // in pixels

  // Han characters are written differently from language to language ("ja", "ko", "zh").
  static void SetRegion(std::string_view language);

  // In font sizes.
  static float Advance(char32_t character);

  // `grow` widens the strokes by that many pixels to each side. The reference is good until the next call.
  static const GlyphImage& Glyph(char32_t character, float pixel_size, float grow);
};
