#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <span>

#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace {

struct Character {
  PlacedGlyph glyph;
  size_t offset;  // in the text
  float advance;
  bool may_break_after = false;
};

bool IsBlank(const Character& c) { return c.glyph.character <= U' '; }
bool IsHangul(const Character& c) { return c.glyph.character >= 0xac00 && c.glyph.character <= 0xd7a3; }

void MarkBreaks(std::vector<Character>& characters) {
  std::vector<utf32_t> codes;
  for (const Character& c : characters) codes.push_back(c.glyph.character);
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
  for (size_t i = 0; i < characters.size(); ++i) {
    // Korean is written with spaces, and reads better when it breaks only there.
    characters[i].may_break_after = breaks[i] == LINEBREAK_ALLOWBREAK && !IsHangul(characters[i]);
  }
}

std::vector<Character> Read(std::string_view text, const TextFormat& format) {
  std::vector<Character> characters;
  MarkupState state;
  for (size_t index = 0; index < text.size();) {
    if (format.markup && ParseSymbol(text, index, state)) continue;
    const size_t offset = index;
    const char32_t code = NextCharacter(text, index);
    const bool tinted = !state.colors.empty();
    Color color = tinted ? state.colors.back() : kWhite;
    color.a *= state.alpha;
    const PlacedGlyph glyph{
        code, {}, state.cScale, state.yScale, color, tinted, format.bold || state.bold, format.italic || state.italic};
    characters.push_back({glyph, offset, code < U' ' ? 0.0f : Font::Advance(code) * format.font_size * state.cScale});
  }
  if (format.max_width > 0.0f) MarkBreaks(characters);
  return characters;
}

// How many of the characters go on the first line.
size_t LineLength(std::span<const Character> rest, float max_width) {
  size_t last_break = 0;
  float width = 0.0f;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i].glyph.character == U'\n') return i + 1;
    width += rest[i].advance;
    if (max_width > 0.0f && width > max_width && !IsBlank(rest[i]))
      return last_break ? last_break : std::max<size_t>(i, 1);
    if (rest[i].may_break_after) last_break = i + 1;
  }
  return rest.size();
}

// Sets a line below the others, around x = 0.
void AddLine(std::span<const Character> line, const TextFormat& format, TextLayout& layout) {
  float width = 0.0f;
  for (const Character& c : line) width += c.advance;
  Vec2 pen(-width * format.alignment, -layout.size.y - TextLayout::kAscent * format.font_size);
  for (const Character& c : line) {
    if (!IsBlank(c)) layout.glyphs.emplace_back(c.glyph).origin = pen;
    pen.x += c.advance;
  }
  layout.size = {std::max(layout.size.x, width), layout.size.y + TextLayout::kLineHeight * format.font_size};
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format) {
  TextLayout layout;
  layout.font_size = format.font_size;
  const std::vector<Character> characters = Read(text, format);

  size_t copied = 0;
  for (std::span<const Character> rest = characters; !rest.empty();) {
    std::span<const Character> line = rest.first(LineLength(rest, format.max_width));
    rest = rest.subspan(line.size());

    if (!rest.empty() && line.back().glyph.character != U'\n') {
      layout.splits_word |= !line.back().may_break_after;
      // The space at which a line wraps becomes the line break.
      const bool at_space = line.back().glyph.character == U' ';
      if (at_space) line = line.first(line.size() - 1);
      const size_t offset = at_space ? line.data()[line.size()].offset : rest.front().offset;
      layout.wrapped_text.append(text.substr(copied, offset - copied)).push_back('\n');
      copied = offset + at_space;
    }
    AddLine(line, format, layout);
  }
  layout.wrapped_text.append(text.substr(copied));

  for (PlacedGlyph& glyph : layout.glyphs) glyph.origin.x += layout.size.x * format.alignment;
  return layout;
}
