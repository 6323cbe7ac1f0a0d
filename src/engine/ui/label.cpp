#include "engine/ui/label.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace {

// In font sizes.
constexpr float kBoldGrowth = 0.012f;
constexpr float kOutlineGrowth = 0.07f;
constexpr float kShadowDrop = 0.06f;
constexpr float kItalicSlant = 0.2f;

constexpr float kSmallestFont = 8.0f;

// Halves of a size, so that a label that is being scaled does not fill the glyph cache with sizes.
float Magnification(const Node& node) {
  return std::max(1.0f, std::round(glm::length(node.ToWorld().y) * kLayoutUnitsPerWorldUnit * 2.0f) / 2.0f);
}

}  // namespace

// One printing of the text: the text itself, or its shadow or outline.
struct Label::Ink {
  Color color;
  bool takes_tints = false;
  float growth = 0.0f;
  float drop = 0.0f;
};

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  laid_format_.reset();
}

std::string Label::PlainText() const { return markup_ ? StripSymbols(text_) : text_; }

const TextLayout& Label::Layout() {
  const TextFormat format{.font_size = static_cast<float>(font_size_),
                          .max_width = overflow_ == Overflow::ResizeFreely ? 0.0f : Width(),
                          .alignment = ShareOf(GetPivot()).x,
                          .markup = markup_,
                          .bold = style_ == FontStyle::Bold || style_ == FontStyle::BoldAndItalic,
                          .italic = style_ == FontStyle::Italic || style_ == FontStyle::BoldAndItalic};
  if (format == laid_format_ && Height() == laid_height_) return layout_;

  layout_ = overflow_ == Overflow::Shrink ? Fitted(format) : TextLayout::Of(text_, format);
  if (overflow_ == Overflow::ResizeFreely) SetWidth(layout_.size.x);
  if (overflow_ != Overflow::Shrink) SetHeight(layout_.size.y);
  largest_glyph_ = 1.0f;
  for (const PlacedGlyph& glyph : layout_.glyphs)
    largest_glyph_ = std::max({largest_glyph_, glyph.scale, glyph.height});
  laid_format_ = format;
  laid_height_ = Height();
  return layout_;
}

TextLayout Label::Fitted(TextFormat format) const {
  for (;; format.font_size = std::floor(format.font_size * 0.96f)) {
    TextLayout layout = TextLayout::Of(text_, format);
    // The leading of the first and last line may hang over.
    const float height = layout.size.y - (TextLayout::kLineHeight - 1.0f) * format.font_size;
    if ((height <= Height() && !layout.splits_word) || format.font_size <= kSmallestFont) return layout;
  }
}

std::optional<Rect> Label::Reach() {
  const TextLayout& layout = Layout();
  // A glyph's picture lies within about a font size of its place: twice that, at the largest scale or stretch, is room
  // enough for outlines, shadows, bold, italics and bearings.
  const float room = 2.0f * layout.font_size * largest_glyph_;
  const Vec2 pivot = ShareOf(GetPivot());
  const Vec2 low(-pivot.x * layout.size.x, -pivot.y * layout.size.y);
  return Rect{low - room, low + layout.size + room};
}

void Label::Draw(DrawList& list, const DrawState& state) {
  if (Layout().glyphs.empty()) return;
  const Color effect_color = WithAlpha(effect_color_, effect_color_.a * state.alpha);
  if (effect_ == LabelEffect::Shadow) {
    DrawGlyphs(list, state, {.color = effect_color, .drop = kShadowDrop});
  } else if (effect_ != LabelEffect::None) {
    DrawGlyphs(list, state, {.color = effect_color, .growth = kOutlineGrowth});
  }
  DrawGlyphs(list, state, {.color = DrawnColor(state), .takes_tints = true});
}

void Label::DrawGlyphs(DrawList& list, const DrawState& state, const Ink& ink) const {
  const Transform& to_world = GetNode().ToWorld();
  const float density =
      std::min(list.pixels_per_unit * Magnification(GetNode()), Font::kLargestSize / layout_.font_size);
  const float pixel_size = layout_.font_size * density;
  const Vec2 pivot = ShareOf(GetPivot());
  const Vec2 top_left(-pivot.x * layout_.size.x, (1.0f - pivot.y) * layout_.size.y - ink.drop * layout_.font_size);
  const bool pixel_exact = std::abs(to_world.x.x * kLayoutUnitsPerWorldUnit - 1.0f) < 1e-3f;

  const Texture* page = nullptr;
  for (const PlacedGlyph& glyph : layout_.glyphs) {
    if (glyph.scale == 0.0f || glyph.height == 0.0f) continue;
    const float growth = ink.growth + (glyph.bold ? kBoldGrowth : 0.0f);
    // A scaled character is made at its own size, so that it stays sharp while it grows.
    const float size = pixel_size * glyph.scale;
    const GlyphImage& image = Font::Glyph(glyph.character, size, growth * size);
    if (!image.page) continue;
    if (std::exchange(page, image.page.get()) != image.page.get()) {
      list.Begin(state, Depth(), image.page, GetMaterial().get()).snap_to_pixels = pixel_exact;
    }

    // A scaled character stands on the bottom of its line, one font size below the top, as unscaled text does, so a
    // larger one reaches higher. One of another height keeps its top.
    Rect area{image.area.min / density, image.area.max / density};
    if (glyph.scale != 1.0f) {
      const float drop = (1.0f - TextLayout::kAscent) * layout_.font_size * (1.0f - glyph.scale);
      area.min.y -= drop;
      area.max.y -= drop;
    } else {
      area.min.y = std::lerp(area.max.y, area.min.y, glyph.height);
    }

    Transform place = to_world;
    place.origin = to_world.Point({top_left + glyph.origin, 0.0f});
    if (glyph.italic) place.y += place.x * kItalicSlant;
    const Color color = glyph.tinted && ink.takes_tints ? glyph.color : ink.color;
    list.AddQuad(place, area, image.uv, WithAlpha(color, glyph.color.a * ink.color.a));
  }
}
