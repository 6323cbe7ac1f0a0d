#include "engine/text/text_layout.h"

#include <linebreak.h>
extern "C" {
#include <linebreakdef.h>  // the table of classes, which declares itself for C only
}

#include <algorithm>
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
  bool closing = false;  // closing punctuation, which never begins a line
};

bool IsBlank(const Character& c) { return c.glyph.character <= U' '; }
bool IsHangul(const Character& c) { return c.glyph.character >= 0xac00 && c.glyph.character <= 0xd7a3; }

// Closing brackets, full stops, commas, exclamation and question marks of every script, by the classes of the line
// breaking library's own table.
bool IsClosing(char32_t code) {
  static const std::span<const LineBreakProperties> table = [] {
    const LineBreakProperties* end = lb_prop_default;
    while (end->prop != LBP_Undefined) ++end;
    return std::span<const LineBreakProperties>(lb_prop_default, end);
  }();
  // The ranges are sorted and do not overlap: the first that ends at or after the character is the only one that
  // can hold it.
  const auto range = std::ranges::lower_bound(table, static_cast<utf32_t>(code), {}, &LineBreakProperties::end);
  const LineBreakClass kind = range != table.end() && range->start <= code ? range->prop : LBP_XX;
  return kind == LBP_CL || kind == LBP_CP || kind == LBP_EX || kind == LBP_IS;
}

void MarkBreaks(std::vector<Character>& characters) {
  std::vector<utf32_t> codes;
  for (const Character& c : characters) codes.push_back(c.glyph.character);
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
  for (size_t i = 0; i < characters.size(); ++i) {
    // Korean is written with spaces, and reads better when it breaks only there.
    characters[i].may_break_after = breaks[i] == LINEBREAK_ALLOWBREAK && !IsHangul(characters[i]);
    characters[i].closing = IsClosing(characters[i].glyph.character);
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

// Where a line must be cut inside a word: before the character that overflows, unless that would begin the next line
// with closing punctuation, which then goes along with the character before it.
size_t CutLength(std::span<const Character> rest, size_t overflowing) {
  size_t cut = overflowing;
  while (cut > 0 && (rest[cut].closing || IsBlank(rest[cut]))) --cut;
  return cut > 0 ? cut : std::max<size_t>(overflowing, 1);
}

// How many of the characters go on the first line. A closing punctuation mark that alone overflows a full line hangs
// past its end, so that it neither begins the next line nor takes the word before it along.
size_t LineLength(std::span<const Character> rest, float max_width) {
  size_t last_break = 0;
  float width = 0.0f;
  float inked = 0.0f;  // up to the last character that is not blank
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i].glyph.character == U'\n') return i + 1;
    width += rest[i].advance;
    if (max_width > 0.0f && width > max_width && !IsBlank(rest[i])) {
      const bool hangs = i > 0 && rest[i].closing && inked <= max_width;
      if (!hangs) return last_break ? last_break : CutLength(rest, i);
    }
    if (!IsBlank(rest[i])) inked = width;
    if (rest[i].may_break_after) last_break = i + 1;
  }
  return rest.size();
}

// The width of a line, without the punctuation that hangs past the end of a full one, nor the blanks before it.
float Measure(std::span<const Character> line, float max_width) {
  float width = 0.0f;
  for (const Character& c : line) width += c.advance;
  if (max_width <= 0.0f || width <= max_width) return width;

  size_t end = line.size();
  while (end > 0 && IsBlank(line[end - 1])) --end;
  if (end == 0 || !line[end - 1].closing) return width;
  for (--end; end > 0 && IsBlank(line[end - 1]);) --end;
  float kept = 0.0f;
  for (const Character& c : line.first(end)) kept += c.advance;
  return kept;
}

// Sets a line below the others, around x = 0.
void AddLine(std::span<const Character> line, const TextFormat& format, TextLayout& layout) {
  const float width = Measure(line, format.max_width);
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
