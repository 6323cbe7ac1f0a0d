// Sets a text in lines. The result is in layout units and does not depend on the window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct TextFormat {
  float font_size = 32.0f;
  float max_width = 0.0f;  // where lines wrap; 0 for never
  float alignment = 0.5f;  // of each line: 0 left, 1 right
  bool markup = true;
  bool bold = false;
  bool italic = false;

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  char32_t character;
  Vec2 origin;  // on the base line, from the text's top left corner; y is up
  float scale;
  float height;
  Color color;
  bool tinted;  // by a colour tag; otherwise only the alpha of `color` counts
  bool bold;
  bool italic;
};

struct TextLayout {
  static constexpr float kLineHeight = 1.25f;  // in font sizes
  // From a line's top to its base line, in font sizes; it centres the capitals in the line.
  static constexpr float kAscent = 0.975f;

  static TextLayout Of(std::string_view text, const TextFormat& format);

  std::vector<PlacedGlyph> glyphs;
  std::string wrapped_text;  // the text with a line break wherever it wrapped
  Vec2 size;
  float font_size = 0.0f;
  bool splits_word = false;
};
