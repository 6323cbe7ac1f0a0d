// A widget that shows text, in a box whose pivot also says how the text is aligned in it.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class LabelEffect { None, Shadow, Outline, Outline8 };

enum class Overflow {
  Shrink,        // wraps, and gets smaller until it fits the box
  ResizeFreely,  // never wraps; the box takes the text's size
  ResizeHeight,  // wraps; the box takes the text's height
};

class Label final : public Widget {
 public:
  // UTF-8.
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);

  // Whether bracket tags are read (engine/text/markup.h). Switch it off for names and other text from outside.
  bool Markup() const { return markup_; }
  void SetMarkup(bool markup) { markup_ = markup; }

  int FontSize() const { return font_size_; }
  void SetFontSize(int size) { font_size_ = size; }
  FontStyle GetFontStyle() const { return style_; }
  void SetFontStyle(FontStyle style) { style_ = style; }
  LabelEffect Effect() const { return effect_; }
  void SetEffect(LabelEffect effect) { effect_ = effect; }
  void SetEffectColor(Color color) { effect_color_ = color; }
  void SetOverflow(Overflow overflow) { overflow_ = overflow; }

  // The text with its tags, and with a line break wherever it wraps.
  const std::string& ProcessedText() { return Layout().wrapped_text; }

  // The text as a reader sees it.
  std::string PlainText() const;

  Vec2 PrintedSize() { return Layout().size; }

  void Draw(DrawList& list, const DrawState& state) override;
  // The printed text, which may be larger than the area, with room for what a glyph reaches past its place.
  std::optional<Rect> Reach() override;

 private:
  struct Ink;

  const TextLayout& Layout();
  TextLayout Fitted(TextFormat format) const;
  void DrawGlyphs(DrawList& list, const DrawState& state, const Ink& ink) const;

  std::string text_;
  int font_size_ = 32;
  bool markup_ = true;
  FontStyle style_ = FontStyle::Normal;
  LabelEffect effect_ = LabelEffect::None;
  Color effect_color_ = Rgb(0x120f35, 0.8f);
  Overflow overflow_ = Overflow::Shrink;

  // The layout, and what it was made for.
  TextLayout layout_;
  float largest_glyph_ = 1.0f;  // of the layout, as a share of the font size, at least 1
  std::optional<TextFormat> laid_format_;
  float laid_height_ = 0.0f;
};
